/*
 * Holds the normal and special program stores, their shared date windows and the current program
 * and item. Creation goes through currentStore, which is null while CurrentProgram is None. It
 * drops any uncommitted item, then appendItem appends a pending entry, applies the creation
 * defaults with today's date and the cross class, and for text items numbers and writes a
 * placeholder picture. Commit and discard act on the current store. Removal and swaps pass the
 * shared date windows to the store along with the index.
 */
#include "program/programmodel.h"

#include <utility>

ProgramModel::ProgramModel(QString programFolder, PlaceholderWriter writePlaceholder, TodayFunction today)
    : m_programFolder(std::move(programFolder))
    , m_writePlaceholder(std::move(writePlaceholder))
    , m_today(std::move(today))
{
}

void ProgramModel::resetStartValues()
{
    CurrentProgram = Program::None;
    CurrentItemIndex = -1;
    m_dateAndTime.Ctimeflag = 1;
}

ProgramStore &ProgramModel::store(Program program)
{
    // The assertion only fires in debug builds; otherwise None falls through to the normal store,
    // which is why the public methods check None first.
    Q_ASSERT(program != Program::None);
    return program == Program::Special ? m_special : m_normal;
}

const ProgramStore &ProgramModel::store(Program program) const
{
    Q_ASSERT(program != Program::None);
    return program == Program::Special ? m_special : m_normal;
}

ProgramStore *ProgramModel::currentStore()
{
    return CurrentProgram == Program::None ? nullptr : &store(CurrentProgram);
}

void ProgramModel::setAnimationLimits(int aniTotal, int speAniTotal)
{
    m_aniTotal = aniTotal;
    m_speAniTotal = speAniTotal;
}

int ProgramModel::animationLimit(Program program) const
{
    return program == Program::Special ? m_speAniTotal : m_aniTotal;
}

int ProgramModel::itemCount(Program program) const
{
    return program == Program::None ? 0 : store(program).itemCount();
}

QString ProgramModel::captionOf(Program program, int index) const
{
    return store(program).captionOf(index);
}

bool ProgramModel::isChecked(Program program, int index) const
{
    return store(program).isChecked(index);
}

int ProgramModel::animationCount(Program program) const
{
    return program == Program::None ? 0 : store(program).animationCount();
}

ProgramModel::CreateOutcome ProgramModel::createItem(TLedProgram kind)
{
    ProgramStore *current = currentStore();
    // Animations need their catalogue entry: createAnimationItem.
    if (!current || kind == TLedProgram::mbAnimination)
        return CreateOutcome::Refused;
    // A previous uncommitted item is dropped before the new one is appended.
    current->discardPending();
    const bool isText = kind == TLedProgram::mbtext || kind == TLedProgram::mbtext2;
    // A text label depends on the kind, the program and the store's working count; other kinds
    // take their label from the kind list.
    const QString label =
        isText ? textLabel(kind, CurrentProgram, current->workingCount()) : m_itemKinds.labelOf(kind);
    NewItemValues values;
    values.kind = kind;
    return appendItem(*current, label, values);
}

ProgramModel::CreateOutcome ProgramModel::createAnimationItem(int cataloguePosition, const QString &name)
{
    ProgramStore *current = currentStore();
    if (!current || !isAnimationCode(cataloguePosition))
        return CreateOutcome::Refused;
    // With the defaults, the normal program allows 15 animations and the special program 2.
    if (current->animationCount() >= animationLimit(CurrentProgram))
        return CreateOutcome::Refused;
    current->discardPending();
    NewItemValues values;
    values.kind = TLedProgram::mbAnimination;
    values.animationPosition = static_cast<std::uint8_t>(cataloguePosition);
    values.animationName = name;
    return appendItem(*current, name, values);
}

ProgramModel::CreateOutcome ProgramModel::appendItem(ProgramStore &store, const QString &label,
                                                     NewItemValues values)
{
    // A refusal here leaves CurrentItemIndex and TextPictureCounter unchanged.
    if (!store.hasRoomForNewItem())
        return CreateOutcome::Refused;
    CurrentItemIndex = store.appendPending(label);
    ProgramItem &item = store.itemAt(CurrentItemIndex);
    // Without a today function the item gets a null QDate.
    values.today = m_today ? m_today() : QDate();
    values.crossClass = m_crossClass;
    applyCreationDefaults(item, values);
    if (values.kind == TLedProgram::mbtext || values.kind == TLedProgram::mbtext2) {
        // The item stays appended even when its placeholder could not be written; only the outcome
        // differs.
        if (!writeTextPicture(item, label))
            return CreateOutcome::CreatedWithoutPicture;
    }
    return CreateOutcome::Created;
}

bool ProgramModel::writeTextPicture(ProgramItem &item, const QString &label)
{
    // Incremented before use, so from -1 the first picture is numbered 0, e.g. folder "F" and
    // label "T" give "F/T_0.bmp". The counter advances even when the write fails.
    ++TextPictureCounter;
    item.dirstr = m_programFolder + QLatin1Char('/') + label + QLatin1Char('_') +
                  QString::number(TextPictureCounter) + QStringLiteral(".bmp");
    // Without a writer this returns false, so the item is reported as CreatedWithoutPicture.
    return m_writePlaceholder && m_writePlaceholder(item.dirstr);
}

bool ProgramModel::commitPending()
{
    ProgramStore *current = currentStore();
    return current && current->commitPending();
}

bool ProgramModel::discardPending()
{
    ProgramStore *current = currentStore();
    return current && current->discardPending();
}

bool ProgramModel::removeAt(Program program, int index)
{
    // The date windows are shared and indexed by position, so the store receives them in order to
    // keep them with their items.
    return program != Program::None && store(program).removeAt(index, m_dateAndTime);
}

bool ProgramModel::swapWithPrevious(Program program, int index)
{
    return program != Program::None && store(program).swapWithPrevious(index, m_dateAndTime);
}

bool ProgramModel::swapWithNext(Program program, int index)
{
    return program != Program::None && store(program).swapWithNext(index, m_dateAndTime);
}

void ProgramModel::clearProgram(Program program, int windows)
{
    if (program == Program::None)
        return;
    store(program).clear();
    // Only the first `windows` date windows lose their flags; the rest keep theirs.
    m_dateAndTime.clearFlags(windows);
}

bool ProgramModel::copyDateWindow(int from, int to)
{
    // Always works on the normal program, whatever CurrentProgram is. An index outside the working
    // count returns false and changes nothing.
    ProgramStore &normal = m_normal;
    if (from < 0 || to < 0 || from >= normal.workingCount() || to >= normal.workingCount())
        return false;
    // The window is copied first, then the entry's date prefix.
    m_dateAndTime[to] = m_dateAndTime[from];
    normal.setDatePrefix(to, normal.entryAt(from).datePrefix);
    return true;
}
