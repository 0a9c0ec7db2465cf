// The editor panel showing an item: the option controls of its kind, filled
// from its fields without changing it.

#include "ui/editorpanel.h"
#include "ui_editorpanel.h"

#include "program/itemcodes.h"
#include "program/itemoptions.h"
#include "program/twolinefield.h"
#include "render/twolinelayout.h"
#include "ui/twolinefields.h"

#include <QSignalBlocker>

namespace {

// Slider position shown when a stored speed or pause code maps to no position.
constexpr int MiddleSliderPosition = 3;
constexpr int TextSizeEntries = 3; // small, medium, large; the outline entry comes with the text kind

} // namespace

void EditorPanel::loadItem(Program program, int index)
{
    // An invalid program or index hides the options rather than leaving the controls of a previous
    // item.
    if (!m_programs || program == Program::None || index < 0 ||
        index >= m_programs->store(program).workingCount()) {
        clearItem();
        return;
    }
    const ProgramItem &item = m_programs->itemAt(program, index);
    // m_loading stays set for the whole fill, so handlers that still fire return without writing
    // into the item. It must be cleared at the end, or no control would edit again.
    m_loading = true;
    // The kind comes from the stored code, and its button is checked to match.
    m_kind = kindOfCode(item.nameint);
    kindButton(*m_kind)->setChecked(true);
    showOptionsOf(*m_kind);
    fillEffects(*m_kind, item);
    // The row is nameint minus one, so a nameint of 1 selects row 0.
    if (*m_kind == TLedProgram::mbAnimination)
        fillAnimations(item.nameint - 1);
    showValues(item);
    m_loading = false;
}

void EditorPanel::clearItem()
{
    // With m_kind reset, kindIndex reports no kind.
    m_kind.reset();
    for (QWidget *control : std::initializer_list<QWidget *>{
             m_ui->rg1, m_ui->rg2, m_ui->cxrdgrp1, m_ui->lblArrival, m_ui->lst2, m_ui->lst1, m_ui->lblSpeed,
             m_ui->inTb, m_ui->lblPause, m_ui->stoptb, m_ui->pnlFaceSize, m_ui->memo1, m_ui->pnlText,
             m_ui->pnlTwoLines})
        control->setVisible(false);
}

void EditorPanel::showOptionsOf(TLedProgram kind)
{
    // optionsOfKind gives each control group a flag; a label and its control share one flag.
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
    // memo1 is shown and hidden with the face size buttons.
    m_ui->memo1->setVisible(options.faceSizes);
    m_ui->pnlText->setVisible(options.textField);
    m_ui->pnlTwoLines->setVisible(options.twoLineFields);
}

void EditorPanel::fillEffects(TLedProgram kind, const ProgramItem &item)
{
    const QSignalBlocker blocker(m_ui->lst2);
    m_ui->lst2->clear();
    // Only the first entries that effectEntriesOfKind allows for this kind are listed, taken from
    // the full name list.
    m_ui->lst2->addItems(m_effectNames.mid(0, effectEntriesOfKind(kind, m_effectNames.size())));
    const std::optional<int> position = positionOfEffect(item.inmodeint);
    // An effect code with no position, or one past the shortened list, leaves no row chosen (-1).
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
    // A row past the refilled list, or -1, leaves nothing chosen.
    m_ui->lst1->setCurrentRow(selectedRow < m_ui->lst1->count() ? selectedRow : -1);
}

void EditorPanel::renameListEntries()
{
    // The current row is kept while the names are replaced.
    fillAnimations(m_ui->lst1->currentRow());
    // Effect rows are renamed in place, up to the shorter of the list and the names.
    for (int row = 0; row < m_ui->lst2->count() && row < m_effectNames.size(); ++row)
        m_ui->lst2->item(row)->setText(m_effectNames[row]);
}

void EditorPanel::showValues(const ProgramItem &item)
{
    // Only a Check_BB of 1 shows yes; any other value shows no.
    setChoice(m_ui->rg1Yes, m_ui->rg1No, m_ui->chk1, item.Check_BB == 1);
    setChoice(m_ui->rg2Yes, m_ui->rg2No, m_ui->CheckBox1, hasCrossOption(item));
    setChoice(m_ui->cxrdgrp1Yes, m_ui->cxrdgrp1No, m_ui->chk2, isInverse(item));
    showSliders(item);
    // The face size is read back from the preview code; a code matching no size leaves all three
    // buttons unchecked.
    const std::optional<FaceSize> size = faceSizeOfPreviewCode(item.showlab_1);
    const std::array<QPushButton *, 3> sizes = {m_ui->Button7, m_ui->Button8, m_ui->Button9};
    for (int index = 0; index < static_cast<int>(sizes.size()); ++index)
        sizes[static_cast<std::size_t>(index)]->setChecked(size && static_cast<int>(*size) == index);
    {
        const QSignalBlocker blocker(m_ui->memo1);
        // memo1 holds datastring only for kinds that are not text; text kinds show it empty.
        m_ui->memo1->setText(isTextCode(item.nameint) ? QString() : item.datastring);
    }
    showTextValues(item);
}

void EditorPanel::showTextValues(const ProgramItem &item)
{
    const bool text = item.nameint == kindcode::Text;
    const bool twoLine = item.nameint == kindcode::TwoLineText;
    // The outline entry must exist before the stored size is mapped, as it may be the fourth
    // entry.
    if (text)
        ensureOutlineSize();
    const std::optional<int> entry = chooserEntryOfTextSize(item.showlab_1);
    // -1 clears the list for non-text kinds and for sizes with no entry.
    m_ui->cbb1->setCurrentIndex(text && entry && *entry < m_ui->cbb1->count() ? *entry : -1);
    const std::array<std::pair<QToolButton *, bool>, 3> styles = {
        {{m_ui->btnBold, isBold(item)},
         {m_ui->btnItalic, item.fontItalic != 0},
         {m_ui->btnUnderline, item.fontunderline != 0}}};
    for (const auto &[button, on] : styles) {
        const QSignalBlocker blocker(button);
        // Styles show only for the plain text kind; the two-line kind shows all three off.
        button->setChecked(text && on);
    }
    m_ui->Memo2->setSingleLine(!twoLine);
    // The limit is removed before filling (0, as Remove in applyTextField), so a limit left by the
    // previous item does not cut the stored text.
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
    // Without these, setValue would reach onSpeed and onPause and write the shown positions back
    // into the item.
    const QSignalBlocker speedBlocker(m_ui->inTb);
    const QSignalBlocker pauseBlocker(m_ui->stoptb);
    // A stored code no slider offers is kept; the slider shows the middle.
    m_ui->inTb->setValue(positionOfSpeed(item.inspeed).value_or(MiddleSliderPosition));
    m_ui->stoptb->setValue(positionOfPause(item.stoptime).value_or(MiddleSliderPosition));
    // Each slider's enabled state comes from the item, as in onEffectChosen.
    const SliderStates states = sliderStatesOf(item);
    m_ui->inTb->setEnabled(states.speed);
    m_ui->stoptb->setEnabled(states.pause);
}

void EditorPanel::setChoice(QRadioButton *yes, QRadioButton *no, QAbstractButton *box, bool on)
{
    // All three are blocked, or the yes button's handler from connectChoice would pass the shown
    // value to the option setter.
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
