/*
 * Carries out what the program area and the editor panel report, on the shared ProgramModel, and
 * keeps its CurrentProgram and CurrentItemIndex in step with the list selection and the panel. The
 * constructor wires the area's list buttons, the panel's item and text signals and the preview's
 * autoplay advance to private handlers; send clicks pass straight on as sendRequested. Selecting
 * an item first drops any pending item, then loads the item into the panel and plays it. A full
 * preview of one program is tracked in m_previewRunning, and stopping it turns autoplay off before
 * playback stops.
 */
#include "app/programeditor.h"

#include "app/scheduleholder.h"
#include "program/programfilewriter.h"
#include "ui/editorpanel.h"
#include "ui/previewdriver.h"
#include "ui/programarea.h"

#include <QListWidget>
#include <QMessageBox>

#include <utility>

namespace {

// The clear-all button of the special program resets only the date windows
// of its own places and the one after.
constexpr int SpecialClearWindows = 7;

} // namespace

// The editor is a QObject child of dialogParent and is deleted with it; the five parts are held by
// reference and must outlive it.
ProgramEditor::ProgramEditor(Parts parts, TextRenderer renderText, MessageTextLookup messages,
                             QWidget *dialogParent)
    : QObject(dialogParent)
    , m_programs(parts.programs)
    , m_area(parts.area)
    , m_panel(parts.panel)
    , m_preview(parts.preview)
    , m_schedules(parts.schedules)
    , m_renderText(std::move(renderText))
    , m_messages(std::move(messages))
    , m_dialogParent(dialogParent)
{
    initConnections();
}

void ProgramEditor::initConnections()
{
    connect(&m_area, &ProgramArea::itemSelected, this, &ProgramEditor::selectItem);
    connect(&m_area, &ProgramArea::deleteClicked, this, &ProgramEditor::deleteSelected);
    // Both move buttons go to moveSelected; the lambdas only add the direction.
    connect(&m_area, &ProgramArea::moveUpClicked, this,
            [this](Program program) { moveSelected(program, Move::Up); });
    connect(&m_area, &ProgramArea::moveDownClicked, this,
            [this](Program program) { moveSelected(program, Move::Down); });
    connect(&m_area, &ProgramArea::clearClicked, this, &ProgramEditor::clearAll);
    connect(&m_area, &ProgramArea::previewClicked, this, &ProgramEditor::togglePreview);
    connect(&m_area, &ProgramArea::sendClicked, this, &ProgramEditor::sendRequested);
    connect(&m_area, &ProgramArea::dateWindowCopyRequested, this, &ProgramEditor::copyDateWindow);
    // A new item and a changed item are both played again, so the preview shows what the panel now
    // holds.
    connect(&m_panel, &EditorPanel::itemCreated, this, &ProgramEditor::playItem);
    connect(&m_panel, &EditorPanel::itemChanged, this, &ProgramEditor::playItem);
    connect(&m_panel, &EditorPanel::textChanged, this, &ProgramEditor::renderText);
    connect(&m_panel, &EditorPanel::okClicked, this, &ProgramEditor::commitPending);
    // When autoplay advances, the list and the editor are moved along with it by followNextItem.
    connect(&m_preview, &PreviewDriver::itemAdvanced, this, &ProgramEditor::followNextItem);
}

// The item being created goes with its trailing working entry; OK has
// nothing left to commit.
void ProgramEditor::discardPending()
{
    // Both programs drop their pending item, not just the current one, so no half-made item
    // survives a change of selection in either list.
    for (const Program program : {Program::Normal, Program::Special})
        m_programs.store(program).discardPending();
    m_panel.setOkEnabled(false);
}

void ProgramEditor::selectItem(Program program, int row)
{
    // Out-of-range rows, such as the -1 of a list with no selection, are ignored, so nothing is
    // loaded from an item that is not there.
    if (program == Program::None || row < 0 || row >= m_programs.itemCount(program))
        return;
    // The pending item is dropped before the current indices move, so it cannot stay tied to the
    // new selection.
    discardPending();
    m_programs.CurrentProgram = program;
    m_programs.CurrentItemIndex = row;
    m_panel.loadItem(program, row);
    playItem(program, row);
}

void ProgramEditor::playItem(Program program, int index)
{
    m_preview.previewItem(m_programs, program, index);
}

// The autoplay moved on: the list follows as if the entry had been clicked;
// the item plays already.
void ProgramEditor::followNextItem(Program program, int index)
{
    // Rows past the program's committed items are ignored.
    if (program == Program::None || index >= m_programs.itemCount(program))
        return;
    // The item being created keeps playing until it is committed or
    // dropped: moving on would throw it away while the user edits it.
    const ProgramStore &store = m_programs.store(program);
    if (store.hasPending()) {
        // The pending item is the last working entry: with 4 committed items and one pending,
        // workingCount is 5 and row 4 plays again.
        playItem(program, store.workingCount() - 1);
        return;
    }
    discardPending();
    m_programs.CurrentProgram = program;
    m_programs.CurrentItemIndex = index;
    m_area.showProgram(program, index);
    m_panel.loadItem(program, index);
}

void ProgramEditor::renderText(Program program, int index)
{
    // The bound is workingCount, not itemCount, so the pending item at the end of the working
    // entries can be rendered while it is typed.
    if (program == Program::None || index < 0 || index >= m_programs.store(program).workingCount())
        return;
    const TextRenderOutcome outcome = m_renderText(m_programs.itemAt(program, index));
    // A text field changed by the render goes back into the panel.
    if (outcome.field)
        m_panel.applyTextField(*outcome.field);
    if (!outcome.errors.isEmpty())
        emit statusMessage(QStringLiteral("The text pictures could not all be written: %1")
                               .arg(outcome.errors.join(QStringLiteral("; "))));
    // A refused character ends the render; the preview keeps the text as it was.
    if (outcome.refusal)
        return;
    for (const TextPreviewStart &start : outcome.previewStarts)
        m_preview.playTextPreview(start);
}

void ProgramEditor::commitPending()
{
    const Program program = m_programs.CurrentProgram;
    if (program == Program::None)
        return;
    m_area.setEnableof(program == Program::Normal);
    // True when a pending item was added: the list then selects the new last row (row 5 of 6
    // items); otherwise it stays on its selected row.
    const bool committed = m_programs.commitPending();
    m_panel.setOkEnabled(false);
    m_area.setEnabled(true);
    m_area.enableProgramButtons(program);
    m_area.showProgram(program, committed ? m_programs.itemCount(program) - 1 : m_area.selectedRow(program));
    // The brightness shown is that of the program the item was committed to.
    m_schedules.showBrightnessOf(programKindOf(program));
}

void ProgramEditor::deleteSelected(Program program)
{
    // An empty list has nothing to delete.
    if (m_programs.itemCount(program) == 0)
        return;
    discardPending();
    const int selected = m_area.selectedRow(program);
    if (!m_programs.removeAt(program, selected))
        return;
    const int count = m_programs.itemCount(program);
    if (count == 0)
        m_area.setEnabled(false);
    // The row after the deleted one moves up into its place; when the last row went, the selection
    // steps back one. Deleting row 3 of 4 leaves 3 items and selects row 2; deleting the only item
    // gives -1.
    const int next = selected < count ? selected : selected - 1;
    m_area.showProgram(program, next);
    // The editor follows the selection rather than keep showing the item
    // that is gone.
    if (next >= 0) {
        selectItem(program, next);
    } else {
        // With nothing left to select, the current index is cleared, the panel emptied and
        // playback stopped.
        m_programs.CurrentItemIndex = -1;
        m_panel.clearItem();
        m_preview.stop();
    }
}

void ProgramEditor::moveSelected(Program program, Move move)
{
    const bool up = move == Move::Up;
    const int selected = m_area.selectedRow(program);
    const bool moved =
        up ? m_programs.swapWithPrevious(program, selected) : m_programs.swapWithNext(program, selected);
    if (!moved)
        return;
    // Where the selected item sits after the swap.
    const int position = up ? selected - 1 : selected + 1;
    m_area.showProgram(program, position);
    // The editor keeps editing the item it shows, wherever it went.
    if (m_programs.CurrentProgram == program) {
        // The swap exchanged two rows; if the editor was on either, its index follows that item.
        // Editing row 2 and moving it up makes the index 1; editing row 1 while row 2 moves up
        // makes it 2.
        if (m_programs.CurrentItemIndex == selected)
            m_programs.CurrentItemIndex = position;
        else if (m_programs.CurrentItemIndex == position)
            m_programs.CurrentItemIndex = selected;
    }
}

bool ProgramEditor::ask(MessageId question, DefaultAnswer defaultAnswer) const
{
    // The default button is No for DefaultAnswer::No and Yes otherwise; any answer but Yes returns
    // false.
    const QMessageBox::StandardButton answer =
        QMessageBox::question(m_dialogParent, m_messages(MessageId::SystemTitle), m_messages(question),
                              QMessageBox::Yes | QMessageBox::No,
                              defaultAnswer == DefaultAnswer::No ? QMessageBox::No : QMessageBox::Yes);
    return answer == QMessageBox::Yes;
}

void ProgramEditor::clearAll(Program program)
{
    // Nothing is cleared unless the user answers Yes, and No is the button offered first.
    if (program == Program::None || !ask(MessageId::DeleteAll, DefaultAnswer::No))
        return;
    // The special program resets only SpecialClearWindows date windows; the normal program resets
    // all TheDateAndTime::SlotCount of them.
    m_programs.clearProgram(program,
                            program == Program::Special ? SpecialClearWindows : TheDateAndTime::SlotCount);
    m_panel.setOkEnabled(false);
    m_area.setEnabled(false);
    m_area.showProgram(program, -1);
    // The program stays current and the panel switches to the animation kind, ready for a first
    // new item.
    m_programs.CurrentProgram = program;
    m_panel.chooseKind(TLedProgram::mbAnimination);
}

void ProgramEditor::clearProgram(Program program)
{
    // Unlike clearAll it asks nothing, uses the model's default clearing, and leaves
    // CurrentProgram and the panel's kind as they were.
    m_programs.clearProgram(program);
    m_panel.setOkEnabled(false);
    m_area.setEnabled(false);
    m_area.showProgram(program, -1);
}

void ProgramEditor::togglePreview(Program program)
{
    // A second click on the running program's preview button only stops it; a click on the other
    // program's button stops that one and starts this one.
    const bool wasRunning = m_previewRunning == program;
    stopFullPreview();
    if (wasRunning)
        return;
    m_previewRunning = program;
    m_area.setPreviewRunning(program, true);
    m_preview.setAutoplay(true);
    const int selected = m_area.selectedRow(program);
    // Plays from the selected row, or from row 0 when none is selected; an empty program only gets
    // autoplay turned on.
    const int first = selected >= 0 ? selected : 0;
    if (first < m_programs.itemCount(program))
        selectItem(program, first);
}

void ProgramEditor::stopFullPreview()
{
    // Returns at once when no full preview runs, so togglePreview can call it first every time.
    if (m_previewRunning == Program::None)
        return;
    m_area.setPreviewRunning(m_previewRunning, false);
    m_previewRunning = Program::None;
    m_preview.setAutoplay(false);
    m_preview.stop();
}

void ProgramEditor::copyDateWindow(int from, int to)
{
    // The target window's caption is refreshed only when the model made the copy, and only in the
    // normal program's list.
    if (m_programs.copyDateWindow(from, to))
        m_area.refreshCaption(Program::Normal, to);
}

void ProgramEditor::programRead(Program program)
{
    m_area.setEnabled(true);
    m_area.enableProgramButtons(program);
    m_panel.setKindButtonsEnabled(true);
    // OK is enabled only when the read left a pending item in the program.
    m_panel.setOkEnabled(m_programs.store(program).hasPending());
    const int count = m_programs.itemCount(program);
    // The list selects the last item; for an empty program count - 1 is -1, which selects nothing,
    // and the panel is not loaded.
    m_area.showProgram(program, count - 1);
    if (count > 0) {
        m_programs.CurrentItemIndex = count - 1;
        m_panel.loadItem(program, count - 1);
    }
}

void ProgramEditor::animationsAppended(Program program, int lastIndex)
{
    m_area.setEnabled(true);
    m_area.setEnableof(program == Program::Normal);
    m_area.showProgram(program, lastIndex);
    // Focus goes to the list before the last appended animation is selected, loaded and played.
    m_area.list(program)->setFocus();
    selectItem(program, lastIndex);
}
