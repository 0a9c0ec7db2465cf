#include "ui/editorpanel.h"
#include "ui_editorpanel.h"

#include "program/itemcodes.h"
#include "program/itemoptions.h"
#include "program/twolinefield.h"
#include "render/twolinelayout.h"
#include "ui/twolinefields.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>

#include <utility>

namespace {

constexpr int MiddleSliderPosition = 3;
constexpr int TextSizeEntries = 3; // small, medium, large; the outline entry comes with the text kind

} // namespace

EditorPanel::EditorPanel(QWidget *parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui::EditorPanel>())
{
    m_ui->setupUi(this);
    m_kindButtons = {m_ui->btn1, m_ui->btn2, m_ui->btn3, m_ui->btn4, m_ui->btn5, m_ui->btn6};
    m_lines = new TwoLineFields(*m_ui->edt5, *m_ui->edt6, this);
    m_ui->cbb1->addItems({QStringLiteral("Small"), QStringLiteral("Medium"), QStringLiteral("Large")});
    // The option panel keeps its places while the kinds show and hide controls.
    for (QWidget *widget : {static_cast<QWidget *>(m_ui->lst1), static_cast<QWidget *>(m_ui->lst2)}) {
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
    }
    initConnections();
    setMessages(builtInEditingMessage);
    clearItem();
}

EditorPanel::~EditorPanel() = default;

void EditorPanel::initConnections()
{
    for (int index = 0; index < static_cast<int>(m_kindButtons.size()); ++index) {
        connect(m_kindButtons[static_cast<std::size_t>(index)], &QPushButton::clicked, this,
                [this, index] { chooseKind(static_cast<TLedProgram>(index)); });
    }
    // The animation kind button's left press is taken before the button sees it.
    m_ui->btn1->installEventFilter(this);
    // The effect list and the size list are chosen from, never typed in.
    m_ui->lst2->installEventFilter(this);
    m_ui->cbb1->installEventFilter(this);

    connect(m_ui->OK, &QPushButton::clicked, this, &EditorPanel::okClicked);
    connect(m_ui->lst1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { onAnimationClicked(m_ui->lst1->row(item)); });
    connect(m_ui->lst2, &QListWidget::currentRowChanged, this, &EditorPanel::onEffectChosen);
    connect(m_ui->inTb, &QSlider::valueChanged, this, &EditorPanel::onSpeed);
    connect(m_ui->stoptb, &QSlider::valueChanged, this, &EditorPanel::onPause);
    connectChoice(m_ui->rg1Yes, m_ui->rg1No, m_ui->chk1, &EditorPanel::onStatic);
    connectChoice(m_ui->rg2Yes, m_ui->rg2No, m_ui->CheckBox1, &EditorPanel::onCrossOption);
    connectChoice(m_ui->cxrdgrp1Yes, m_ui->cxrdgrp1No, m_ui->chk2, &EditorPanel::onInverse);
    const std::array<QPushButton *, 3> sizes = {m_ui->Button7, m_ui->Button8, m_ui->Button9};
    for (int size = 0; size < static_cast<int>(sizes.size()); ++size)
        connect(sizes[static_cast<std::size_t>(size)], &QPushButton::clicked, this,
                [this, size] { onFaceSize(size); });
    connect(m_ui->cbb1, &QComboBox::activated, this, &EditorPanel::onTextSize);
    for (QToolButton *style : {m_ui->btnBold, m_ui->btnItalic, m_ui->btnUnderline})
        connect(style, &QToolButton::toggled, this, &EditorPanel::onTextStyle);
    connect(m_ui->memo1, &QLineEdit::textEdited, this, &EditorPanel::onDisplayText);
    connect(m_ui->Memo2, &QPlainTextEdit::textChanged, this, &EditorPanel::onMemoChanged);
    connect(m_lines, &TwoLineFields::linesEdited, this, &EditorPanel::onLinesEdited);
}

// A yes/no choice and its check box mirror each other; either one changes
// the option.
void EditorPanel::connectChoice(QRadioButton *yes, QRadioButton *no, QAbstractButton *box,
                                void (EditorPanel::*changed)(bool))
{
    connect(yes, &QRadioButton::toggled, this, [this, box, changed](bool on) {
        const QSignalBlocker blocker(box);
        box->setChecked(on);
        (this->*changed)(on);
    });
    connect(box, &QAbstractButton::toggled, this, [yes, no](bool on) { (on ? yes : no)->setChecked(true); });
}

void EditorPanel::setMessages(EditingMessageLookup messages)
{
    m_messages = std::move(messages);
    const YesNoWords words = yesNoWords(m_messages(editingmessage::yesNo()));
    for (QRadioButton *yes : {m_ui->rg1Yes, m_ui->rg2Yes, m_ui->cxrdgrp1Yes})
        yes->setText(words.yes);
    for (QRadioButton *no : {m_ui->rg1No, m_ui->rg2No, m_ui->cxrdgrp1No})
        no->setText(words.no);
    m_ui->edtTypeHint->setText(m_messages(editingmessage::typeText()));
}

void EditorPanel::setOptionCaptions(const QString &speed, const QString &pause, const QString &arrival,
                                    const QString &departure)
{
    m_ui->lblSpeed->setText(speed);
    m_ui->lblPause->setText(pause);
    m_ui->lblArrival->setText(arrival);
    m_ui->lblDeparture->setText(departure);
}

QAbstractButton *EditorPanel::kindButton(TLedProgram kind) const
{
    return m_kindButtons[static_cast<std::size_t>(kind)];
}

void EditorPanel::setKindButtonsEnabled(bool enabled)
{
    for (int index = 0; index < static_cast<int>(TLedProgram::mbtext2); ++index)
        m_kindButtons[static_cast<std::size_t>(index)]->setEnabled(enabled);
}

void EditorPanel::setTwoLineKindEnabled(bool enabled)
{
    m_ui->btn6->setEnabled(enabled);
}

void EditorPanel::setOkEnabled(bool enabled)
{
    m_ui->OK->setEnabled(enabled);
}

bool EditorPanel::isOkEnabled() const
{
    return m_ui->OK->isEnabled();
}

ProgramItem *EditorPanel::currentItem()
{
    if (!m_programs || m_programs->CurrentProgram == Program::None)
        return nullptr;
    const int index = m_programs->CurrentItemIndex;
    if (index < 0 || index >= m_programs->store(m_programs->CurrentProgram).workingCount())
        return nullptr;
    return &m_programs->itemAt(m_programs->CurrentProgram, index);
}

void EditorPanel::chooseKind(TLedProgram kind)
{
    if (!m_programs || m_programs->CurrentProgram == Program::None)
        return;
    kindButton(kind)->setChecked(true);
    // One pending item at a time: a new kind replaces the one being created.
    if (!m_programs->discardPending())
        setOkEnabled(true);
    if (kind == TLedProgram::mbtext)
        ensureOutlineSize();
    if (kind == TLedProgram::mbAnimination) {
        fillAnimations(0);
        onAnimationClicked(0);
        return;
    }
    if (m_programs->createItem(kind) == ProgramModel::CreateOutcome::Refused) {
        setOkEnabled(false);
        return;
    }
    loadItem(m_programs->CurrentProgram, m_programs->CurrentItemIndex);
    focusFirstControl();
    emit itemCreated(m_programs->CurrentProgram, m_programs->CurrentItemIndex);
}

void EditorPanel::onAnimationClicked(int row)
{
    if (!m_programs || !m_catalogue || row < 0 || row >= m_catalogue->size())
        return;
    const AnimationEntry &entry = m_catalogue->entries().at(row);
    // Below the animation limit only; createAnimationItem discards the
    // pending item once it knows a new one can be made.
    if (m_programs->createAnimationItem(entry.position, entry.name) == ProgramModel::CreateOutcome::Refused)
        return;
    setOkEnabled(true);
    loadItem(m_programs->CurrentProgram, m_programs->CurrentItemIndex);
    emit itemCreated(m_programs->CurrentProgram, m_programs->CurrentItemIndex);
}

void EditorPanel::loadItem(Program program, int index)
{
    if (!m_programs || program == Program::None || index < 0 ||
        index >= m_programs->store(program).workingCount()) {
        clearItem();
        return;
    }
    const ProgramItem &item = m_programs->itemAt(program, index);
    m_loading = true;
    m_kind = kindOfCode(item.nameint);
    kindButton(*m_kind)->setChecked(true);
    showOptionsOf(*m_kind);
    fillEffects(*m_kind, item);
    if (*m_kind == TLedProgram::mbAnimination)
        fillAnimations(item.nameint - 1);
    showValues(item);
    m_loading = false;
}

void EditorPanel::clearItem()
{
    m_kind.reset();
    for (QWidget *control : std::initializer_list<QWidget *>{
             m_ui->rg1, m_ui->rg2, m_ui->cxrdgrp1, m_ui->lblArrival, m_ui->lst2, m_ui->lst1, m_ui->lblSpeed,
             m_ui->inTb, m_ui->lblPause, m_ui->stoptb, m_ui->pnlFaceSize, m_ui->memo1, m_ui->pnlText,
             m_ui->pnlTwoLines})
        control->setVisible(false);
}

void EditorPanel::showOptionsOf(TLedProgram kind)
{
    const KindOptions options = optionsOfKind(kind);
    m_ui->rg1->setVisible(options.staticChoice);
    m_ui->rg2->setVisible(options.crossOption);
    m_ui->cxrdgrp1->setVisible(options.inverser);
    m_ui->lblArrival->setVisible(options.effectList);
    m_ui->lst2->setVisible(options.effectList);
    m_ui->lst1->setVisible(options.animationList);
    m_ui->lblSpeed->setVisible(options.speed);
    m_ui->inTb->setVisible(options.speed);
    m_ui->lblPause->setVisible(options.pause);
    m_ui->stoptb->setVisible(options.pause);
    m_ui->pnlFaceSize->setVisible(options.faceSizes);
    m_ui->memo1->setVisible(options.faceSizes);
    m_ui->pnlText->setVisible(options.textField);
    m_ui->pnlTwoLines->setVisible(options.twoLineFields);
}

void EditorPanel::fillEffects(TLedProgram kind, const ProgramItem &item)
{
    const QSignalBlocker blocker(m_ui->lst2);
    m_ui->lst2->clear();
    m_ui->lst2->addItems(m_effectNames.mid(0, effectEntriesOfKind(kind, m_effectNames.size())));
    const std::optional<int> position = positionOfEffect(item.inmodeint);
    m_ui->lst2->setCurrentRow(position && *position < m_ui->lst2->count() ? *position : -1);
}

void EditorPanel::fillAnimations(int selectedRow)
{
    const QSignalBlocker blocker(m_ui->lst1);
    m_ui->lst1->clear();
    if (m_catalogue) {
        for (const AnimationEntry &entry : m_catalogue->entries())
            m_ui->lst1->addItem(entry.name);
    }
    m_ui->lst1->setCurrentRow(selectedRow < m_ui->lst1->count() ? selectedRow : -1);
}

void EditorPanel::showValues(const ProgramItem &item)
{
    setChoice(m_ui->rg1Yes, m_ui->rg1No, m_ui->chk1, item.Check_BB == 1);
    setChoice(m_ui->rg2Yes, m_ui->rg2No, m_ui->CheckBox1, hasCrossOption(item));
    setChoice(m_ui->cxrdgrp1Yes, m_ui->cxrdgrp1No, m_ui->chk2, isInverse(item));
    showSliders(item);
    const std::optional<FaceSize> size = faceSizeOfPreviewCode(item.showlab_1);
    const std::array<QPushButton *, 3> sizes = {m_ui->Button7, m_ui->Button8, m_ui->Button9};
    for (int index = 0; index < static_cast<int>(sizes.size()); ++index)
        sizes[static_cast<std::size_t>(index)]->setChecked(size && static_cast<int>(*size) == index);
    {
        const QSignalBlocker blocker(m_ui->memo1);
        m_ui->memo1->setText(isTextCode(item.nameint) ? QString() : item.datastring);
    }
    showTextValues(item);
}

void EditorPanel::showTextValues(const ProgramItem &item)
{
    const bool text = item.nameint == kindcode::Text;
    const bool twoLine = item.nameint == kindcode::TwoLineText;
    if (text)
        ensureOutlineSize();
    const std::optional<int> entry = chooserEntryOfTextSize(item.showlab_1);
    m_ui->cbb1->setCurrentIndex(text && entry && *entry < m_ui->cbb1->count() ? *entry : -1);
    const std::array<std::pair<QToolButton *, bool>, 3> styles = {
        {{m_ui->btnBold, isBold(item)},
         {m_ui->btnItalic, item.fontItalic != 0},
         {m_ui->btnUnderline, item.fontunderline != 0}}};
    for (const auto &[button, on] : styles) {
        const QSignalBlocker blocker(button);
        button->setChecked(text && on);
    }
    m_ui->Memo2->setSingleLine(!twoLine);
    m_ui->Memo2->setMaxLength(0);
    m_ui->Memo2->setTextQuietly(isTextCode(item.nameint) ? fieldTextOfItem(item.datastring) : QString());
    // A new two-line text holds one blank (so that its file keeps it); the
    // fields start empty.
    const QString lineText = twoLine && !item.datastring.trimmed().isEmpty() ? item.datastring : QString();
    const QStringList lines = twoLineTexts(lineText);
    m_lines->setLines(lines.at(0), lines.at(1));
}

void EditorPanel::showSliders(const ProgramItem &item)
{
    const QSignalBlocker speedBlocker(m_ui->inTb);
    const QSignalBlocker pauseBlocker(m_ui->stoptb);
    // A stored code no slider offers is kept; the slider shows the middle.
    m_ui->inTb->setValue(positionOfSpeed(item.inspeed).value_or(MiddleSliderPosition));
    m_ui->stoptb->setValue(positionOfPause(item.stoptime).value_or(MiddleSliderPosition));
    const SliderStates states = sliderStatesOf(item);
    m_ui->inTb->setEnabled(states.speed);
    m_ui->stoptb->setEnabled(states.pause);
}

void EditorPanel::setChoice(QRadioButton *yes, QRadioButton *no, QAbstractButton *box, bool on)
{
    const QSignalBlocker yesBlocker(yes);
    const QSignalBlocker noBlocker(no);
    const QSignalBlocker boxBlocker(box);
    (on ? yes : no)->setChecked(true);
    box->setChecked(on);
}

void EditorPanel::ensureOutlineSize()
{
    if (m_ui->cbb1->count() == TextSizeEntries)
        m_ui->cbb1->addItem(m_outlineSizeText);
}

void EditorPanel::focusFirstControl()
{
    if (m_ui->pnlText->isVisible())
        m_ui->Memo2->setFocus();
    else if (m_ui->pnlTwoLines->isVisible())
        m_ui->edt5->setFocus();
    else if (m_ui->lst2->isVisible())
        m_ui->lst2->setFocus();
}

bool EditorPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->btn1 && event->type() == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<const QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && m_ui->btn1->isEnabled()) {
            emit animationChooserRequested();
            return true;
        }
    }
    if ((watched == m_ui->lst2 || watched == m_ui->cbb1) && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<const QKeyEvent *>(event)->text();
        return !typed.isEmpty() && typed.at(0).isPrint();
    }
    return false;
}
