/*
 * Builds the editor panel and ties its controls to the item being edited. Each kind button, list,
 * slider, yes/no choice and text field is connected to a handler. Each handler reaches the item
 * through currentItem, which checks the model's CurrentProgram and CurrentItemIndex against the
 * working count of that program's store. chooseKind discards the pending item, asks the model for
 * a new one, then loads it into the controls and emits itemCreated; the animation kind goes
 * through onAnimationClicked instead. An event filter turns a left press on the animation button
 * into a chooser request and swallows printable keys on the effect and size lists.
 */
#include "ui/editorpanel.h"
#include "ui_editorpanel.h"

#include "app/i18n/messagetable.h"
#include "ui/twolinefields.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>

#include <utility>

EditorPanel::EditorPanel(QWidget *parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui::EditorPanel>())
{
    m_ui->setupUi(this);
    // A button's index in this array equals its TLedProgram value; kindButton and the connections
    // below rely on it.
    m_kindButtons = {m_ui->btn1, m_ui->btn2, m_ui->btn3, m_ui->btn4, m_ui->btn5, m_ui->btn6};
    m_lines = new TwoLineFields(*m_ui->edt5, *m_ui->edt6, this);
    // Three fixed entries. ensureOutlineSize adds the fourth only while the count is exactly
    // three.
    m_ui->cbb1->addItems({QStringLiteral("Small"), QStringLiteral("Medium"), QStringLiteral("Large")});
    initConnections();
    setMessages(builtInMessageText);
    // Captions are set first, then every option control is hidden, so the panel starts with
    // nothing being edited.
    clearItem();
}

EditorPanel::~EditorPanel() = default;

void EditorPanel::initConnections()
{
    // Each lambda captures its own index, cast to TLedProgram when clicked.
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
    // lst1 reports clicks rather than row changes. Refilling it under a signal blocker creates no
    // item, while clicking the chosen row again creates one.
    connect(m_ui->lst1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { onAnimationClicked(m_ui->lst1->row(item)); });
    // The effect list and both sliders report value changes; fillEffects and showSliders block
    // them while filling.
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
    // activated fires only on a user's choice, not on setCurrentIndex, so showTextValues setting
    // cbb1 never reaches onTextSize.
    connect(m_ui->cbb1, &QComboBox::activated, this, &EditorPanel::onTextSize);
    // toggled also fires on setChecked from code; showTextValues blocks each button while setting
    // it.
    for (QToolButton *style : {m_ui->btnBold, m_ui->btnItalic, m_ui->btnUnderline})
        connect(style, &QToolButton::toggled, this, &EditorPanel::onTextStyle);
    // textEdited fires only on typing, not on setText, so filling memo1 does not write datastring.
    connect(m_ui->memo1, &QLineEdit::textEdited, this, &EditorPanel::onDisplayText);
    connect(m_ui->Memo2, &QPlainTextEdit::textChanged, this, &EditorPanel::onMemoChanged);
    connect(m_lines, &TwoLineFields::linesEdited, this, &EditorPanel::onLinesEdited);
}

// A yes/no choice and its check box mirror each other; either one changes
// the option.
void EditorPanel::connectChoice(QRadioButton *yes, QRadioButton *no, QAbstractButton *box,
                                void (EditorPanel::*changed)(bool))
{
    // Only the yes button is watched. When no is checked, yes toggles off and the option is given
    // false, so the option changes once per switch.
    connect(yes, &QRadioButton::toggled, this, [this, box, changed](bool on) {
        // The box is blocked while it follows, or its own handler would set a radio button again.
        const QSignalBlocker blocker(box);
        box->setChecked(on);
        (this->*changed)(on);
    });
    // The box only moves the radio buttons. The option then changes through the yes button's
    // handler above, which blocks the box and ends the loop.
    connect(box, &QAbstractButton::toggled, this, [yes, no](bool on) { (on ? yes : no)->setChecked(true); });
}

void EditorPanel::setMessages(MessageTextLookup messages)
{
    m_messages = std::move(messages);
    // One message holds both words; yesNoWords splits it for the three pairs.
    const YesNoWords words = yesNoWords(m_messages(MessageId::YesNo));
    for (QRadioButton *yes : {m_ui->rg1Yes, m_ui->rg2Yes, m_ui->cxrdgrp1Yes})
        yes->setText(words.yes);
    for (QRadioButton *no : {m_ui->rg1No, m_ui->rg2No, m_ui->cxrdgrp1No})
        no->setText(words.no);
    // Both text kinds show the hint above their fields.
    m_ui->edtTypeHint->setText(m_messages(MessageId::TypeText));
    m_ui->lblTwoLinesHint->setText(m_messages(MessageId::TypeText));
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
    // No range check: kind must be one of the six button indices.
    return m_kindButtons[static_cast<std::size_t>(kind)];
}

void EditorPanel::setKindButtonsEnabled(bool enabled)
{
    // Covers the kinds whose value is below mbtext2. The two-line button is left to
    // setTwoLineKindEnabled.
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
    // Null when there is no model, no program is chosen, or the index is outside the working
    // items. With a working count of 3, index 3 gives null.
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
    // The button is checked even when the model later refuses the item.
    kindButton(kind)->setChecked(true);
    // One pending item at a time: a new kind replaces the one being created.
    // OK stays usable only while there is one (a limit may refuse the new one).
    m_programs->discardPending();
    setOkEnabled(false);
    // The outline entry is added before the text item is created and loaded.
    if (kind == TLedProgram::mbtext)
        ensureOutlineSize();
    // The animation kind makes its item from the first catalogue row. fillAnimations blocks lst1,
    // so choosing row 0 there emits nothing, and onAnimationClicked creates the item.
    if (kind == TLedProgram::mbAnimination) {
        fillAnimations(0);
        onAnimationClicked(0);
        return;
    }
    // On refusal OK stays disabled and the controls are not reloaded.
    if (m_programs->createItem(kind) == ProgramModel::CreateOutcome::Refused)
        return;
    setOkEnabled(true);
    // Loads whatever the model now names as the current item, then focuses its first visible text
    // or list control.
    loadItem(m_programs->CurrentProgram, m_programs->CurrentItemIndex);
    focusFirstControl();
    emit itemCreated(m_programs->CurrentProgram, m_programs->CurrentItemIndex);
}

void EditorPanel::onAnimationClicked(int row)
{
    // A row outside the catalogue, or a click with no catalogue set, does nothing.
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

void EditorPanel::focusFirstControl()
{
    // The text panel is tried first, then the two-line fields, then the effect list; nothing is
    // focused if none is visible.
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
        // A press on a disabled button, or with another mouse button, passes through.
        if (mouse->button() == Qt::LeftButton && m_ui->btn1->isEnabled()) {
            emit animationChooserRequested();
            // The press is eaten, so a mouse never clicks the button; a click from the keys or
            // from code still reaches chooseKind.
            return true;
        }
    }
    if ((watched == m_ui->lst2 || watched == m_ui->cbb1) && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<const QKeyEvent *>(event)->text();
        // Only keys whose text starts with a printable character are swallowed, so navigation keys
        // still work. Typing 'a' on lst2 does nothing, while Down moves the row.
        return !typed.isEmpty() && typed.at(0).isPrint();
    }
    return false;
}
