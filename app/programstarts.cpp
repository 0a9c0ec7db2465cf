/*
 * Runs the program starts. Each one first settles which crosses the program is for. It then either
 * begins a new program, offering to save and then clearing the old one, or reads a program chosen
 * by the user from the folder of its cross class. detectCrosses is the shared first step: it
 * writes the cross class into the model, emits crossesDetected and offers two-line texts only for
 * the large class. Every state change goes through the referenced parts, including the copied
 * Parts' own crossChoice reference.
 */
#include "app/programstarts.h"

#include "app/programeditor.h"
#include "app/programfileactions.h"
#include "app/sendquestions.h"
#include "link/crossselection.h"
#include "link/knowncrosses.h"
#include "program/programfolders.h"
#include "program/programmodel.h"
#include "ui/editorpanel.h"
#include "ui/programarea.h"
#include "ui/tfrmaskopen.h"

namespace {

// Cross classes are compared as ints, as the choice and the program items hold them.
constexpr int LargeCrossClass = static_cast<int>(CrossClass::Large);

} // namespace

ProgramStarts::ProgramStarts(const HomeFolder &home, Parts parts, QObject *parent)
    : QObject(parent)
    , m_home(home)
    , m_parts(parts)
{
}

// One known cross is taken as it is; with several, the user ticks them.
// Closing that window without OK gives up the start.
bool ProgramStarts::detectCrosses()
{
    QStringList serials = serialsOf(KnownCrosses(m_home));
    // The cross setup is shown only when none is known and a setup function was given. The list is
    // read again afterwards because the setup may have made crosses known.
    if (serials.isEmpty() && m_parts.setUpCrosses) {
        m_parts.setUpCrosses();
        serials = serialsOf(KnownCrosses(m_home));
    }
    const StartChoice start = chooseAtProgramStart(serials, m_parts.crossChoice);
    if (start == StartChoice::NoCross)
        return false;
    if (start == StartChoice::AskUser) {
        // The window opens with the current choice. The default request lists the known crosses.
        const std::optional<CrossChoice> chosen = m_parts.crosses.chooseCrosses({}, m_parts.crossChoice);
        if (!chosen)
            return false;
        m_parts.crossChoice = *chosen;
    }
    m_parts.programs.setCrossClass(m_parts.crossChoice.crossClass);
    emit crossesDetected();
    m_parts.panel.setTwoLineKindEnabled(m_parts.crossChoice.crossClass == LargeCrossClass);
    return true;
}

void ProgramStarts::startProgram(Program program)
{
    if (program == Program::None || !detectCrosses())
        return;
    // The model has the new program as current during the save offer. The previous value is put
    // back when the start stops there.
    const Program previous = m_parts.programs.CurrentProgram;
    m_parts.programs.CurrentProgram = program;
    if (!offerToSave(program)) {
        m_parts.programs.CurrentProgram = previous;
        return;
    }
    m_parts.area.setEnableALL(false);
    replaceProgram(program);
    m_parts.panel.setKindButtonsEnabled(true);
    m_parts.panel.chooseKind(TLedProgram::mbtext);
}

// False when the user wanted the program saved and it was not.
bool ProgramStarts::offerToSave(Program program)
{
    const ProgramModel &programs = m_parts.programs;
    if (programs.itemCount(program) == 0 ||
        !m_parts.editor.ask(MessageId::AskSave, ProgramEditor::DefaultAnswer::Yes))
        return true;
    // The save folder follows the class of the old program's first item, not the newly chosen
    // cross class.
    const int firstItemClass = programs.store(program).itemAt(0).GBHDarray;
    return m_parts.files.saveProgramToFolder(programClassFolder(program, firstItemClass),
                                             SaveReport::StatusLine);
}

// A program made for crosses of another class is of no use any more and goes
// without a question; otherwise the user confirms.
void ProgramStarts::replaceProgram(Program program)
{
    const ProgramModel &programs = m_parts.programs;
    // The first item's GBHDarray stands for the class the whole program was made for.
    const bool otherClass = programs.itemCount(program) > 0 &&
                            programs.store(program).itemAt(0).GBHDarray != m_parts.crossChoice.crossClass;
    // The program is cleared when it is empty, when it is of another class, or when the user
    // answers yes to DeleteAll, whose default is No. Otherwise the old items stay and only the
    // area's enabling changes.
    if (programs.itemCount(program) == 0 || otherClass ||
        m_parts.editor.ask(MessageId::DeleteAll, ProgramEditor::DefaultAnswer::No))
        m_parts.editor.clearProgram(program);
    else
        m_parts.area.setEnableof(program == Program::Normal);
}

void ProgramStarts::guide()
{
    if (!detectCrosses())
        return;
    // Whatever program the ask window returns becomes current. The file is then read into a
    // cleared program from the folder of the chosen cross class.
    const Program program = m_parts.askOpen.ask();
    m_parts.programs.CurrentProgram = program;
    m_parts.area.setEnableof(program == Program::Normal);
    m_parts.files.openProgramFromFolder(programClassFolder(program, m_parts.crossChoice.crossClass),
                                        ProgramFileActions::ReadInto::ClearedProgram);
    m_parts.panel.setKindButtonsEnabled(true);
    m_parts.panel.chooseKind(TLedProgram::mbAnimination);
}
