// The option controls of the editor panel: each changes item
// `CurrentItemIndex` of the current program and says so.

#include "ui/editorpanel.h"
#include "ui_editorpanel.h"

#include "program/itemcodes.h"
#include "program/itemoptions.h"
#include "program/twolinefield.h"
#include "render/twolinelayout.h"
#include "ui/twolinefields.h"

// A text item's picture depends on every option: it is rendered again.
void EditorPanel::changed()
{
    // The signal follows the item's code: text kinds get textChanged so they are rendered again,
    // any other item (or none) gets itemChanged. Both carry the model's current program and index.
    const ProgramItem *item = currentItem();
    if (item && isTextCode(item->nameint))
        emit textChanged(m_programs->CurrentProgram, m_programs->CurrentItemIndex);
    else
        emit itemChanged(m_programs->CurrentProgram, m_programs->CurrentItemIndex);
}

void EditorPanel::onEffectChosen(int row)
{
    // currentRowChanged gives -1 when the list is emptied or loses its row. That row, and any row
    // set while loadItem fills the controls, is not written into the item.
    ProgramItem *item = m_loading || row < 0 ? nullptr : currentItem();
    if (!item)
        return;
    chooseEffect(*item, row);
    // The chosen effect decides whether speed applies, so the speed slider is enabled or disabled
    // here at once rather than on the next load.
    m_ui->inTb->setEnabled(sliderStatesOf(*item).speed);
    changed();
}

void EditorPanel::onSpeed(int position)
{
    ProgramItem *item = m_loading ? nullptr : currentItem();
    // speedCodeOf turns a slider position into the stored code. A position without a code leaves
    // the item untouched and emits nothing.
    const std::optional<std::uint8_t> code = speedCodeOf(position);
    if (!item || !code)
        return;
    item->inspeed = *code;
    changed();
}

void EditorPanel::onPause(int position)
{
    ProgramItem *item = m_loading ? nullptr : currentItem();
    const std::optional<std::uint8_t> code = pauseCodeOf(position);
    if (!item || !code)
        return;
    item->stoptime = *code;
    changed();
}

// Text items always move; a date's effect follows Static.
void EditorPanel::onStatic(bool on)
{
    ProgramItem *item = m_loading ? nullptr : currentItem();
    if (!item || isTextCode(item->nameint))
        return;
    setStatic(*item, on);
    // Static changes which sliders apply, so they are shown again from the item. showSliders
    // blocks their signals, so this does not run onSpeed or onPause.
    showSliders(*item);
    changed();
}

void EditorPanel::onCrossOption(bool on)
{
    ProgramItem *item = m_loading ? nullptr : currentItem();
    if (!item)
        return;
    setCrossOption(*item, on);
    changed();
}

void EditorPanel::onInverse(bool on)
{
    ProgramItem *item = m_loading ? nullptr : currentItem();
    if (!item)
        return;
    setInverse(*item, on);
    changed();
}

void EditorPanel::onFaceSize(int size)
{
    ProgramItem *item = m_loading ? nullptr : currentItem();
    if (!item || isTextCode(item->nameint))
        return;
    // size is the index of Button7, Button8 or Button9 given in initConnections (0 to 2), cast
    // straight to FaceSize.
    applyFaceSize(*item, static_cast<FaceSize>(size));
    changed();
}

void EditorPanel::onTextSize(int entry)
{
    ProgramItem *item = m_loading ? nullptr : currentItem();
    // textSizeOf maps a list entry to a font size and a preview code. Only the plain text kind
    // takes it, not the two-line kind.
    const std::optional<TextSize> size = textSizeOf(entry);
    if (!item || !size || item->nameint != kindcode::Text)
        return;
    item->fontsize = size->fontsize;
    item->showlab_1 = size->showlab_1;
    changed();
}

void EditorPanel::onTextStyle()
{
    ProgramItem *item = m_loading ? nullptr : currentItem();
    if (!item || item->nameint != kindcode::Text)
        return;
    // All three flags are read from the buttons whichever one toggled, so the item matches all
    // three buttons after each toggle.
    setBold(*item, m_ui->btnBold->isChecked());
    item->fontItalic = m_ui->btnItalic->isChecked() ? 1 : 0;
    item->fontunderline = m_ui->btnUnderline->isChecked() ? 1 : 0;
    changed();
}

// The time, date and temperature keep the display field's text.
void EditorPanel::onDisplayText(const QString &text)
{
    ProgramItem *item = m_loading ? nullptr : currentItem();
    if (!item || isTextCode(item->nameint))
        return;
    item->datastring = text;
    changed();
}

void EditorPanel::onMemoChanged()
{
    ProgramItem *item = m_loading ? nullptr : currentItem();
    if (!item || !isTextCode(item->nameint))
        return;
    QString text = m_ui->Memo2->toPlainText();
    // For the two-line kind the field is first reduced by twoLineFieldText and rewritten if that
    // changed it. Both line fields are then refilled from the kept text, so the memo and the line
    // fields show the same lines.
    if (item->nameint == kindcode::TwoLineText) {
        const QString kept = twoLineFieldText(text);
        if (kept != text)
            m_ui->Memo2->setTextQuietly(kept);
        text = kept;
        const QStringList lines = twoLineTexts(text);
        m_lines->setLines(lines.at(0), lines.at(1));
    }
    item->datastring = itemTextOfField(text);
    changed();
}

void EditorPanel::onLinesEdited(const QString &first, const QString &second)
{
    // No m_loading check: this comes from the line fields, not from loadItem. The memo is written
    // with setTextQuietly before the item is changed.
    ProgramItem *item = currentItem();
    if (!item || item->nameint != kindcode::TwoLineText)
        return;
    const QString text = twoLineFieldText(first, second);
    m_ui->Memo2->setTextQuietly(text);
    item->datastring = itemTextOfField(text);
    changed();
}

void EditorPanel::applyTextField(const TextFieldUpdate &field)
{
    ProgramItem *item = currentItem();
    if (!item || !isTextCode(item->nameint))
        return;
    // The renderer's text is put into field form, shown if it differs, and stored back into the
    // item through itemTextOfField.
    const QString text = fieldTextOfItem(field.text);
    // Setting the same text again would move the caret away from where the
    // user types.
    if (m_ui->Memo2->toPlainText() != text)
        m_ui->Memo2->setTextQuietly(text);
    item->datastring = itemTextOfField(text);
    // Keep leaves the field's length limit as it is, Remove sets it to 0 and Set applies the
    // renderer's maxLength. No signal is emitted here, unlike the option handlers.
    switch (field.limit) {
    case TextFieldUpdate::Limit::Keep:
        break;
    case TextFieldUpdate::Limit::Remove:
        m_ui->Memo2->setMaxLength(0);
        break;
    case TextFieldUpdate::Limit::Set:
        m_ui->Memo2->setMaxLength(field.maxLength);
        break;
    }
    if (field.caretToEnd)
        m_ui->Memo2->moveCursor(QTextCursor::End);
}
