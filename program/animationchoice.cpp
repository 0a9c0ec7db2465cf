/*
 * Replaces the current program's animation items with those picked in the animation chooser,
 * through ProgramModel's remove, create and commit calls.
 */
#include "program/animationchoice.h"

#include "program/itemkinds.h"

namespace {

// The fields the chooser sets; the rest are the new item's own.
void takeChosenValues(ProgramItem &item, const TheAnimationData &values)
{
    item.inmodeint = values.inmodeint;
    item.outmodeint = values.outmodeint;
    item.inspeed = values.inspeed;
    item.stoptime = values.stoptime;
    item.Check_BB = values.Check_BB;
    item.showlab = values.showlab;
    item.fontbold = values.fontbold;
}

} // namespace

int replaceAnimationItems(ProgramModel &programs, const QList<ChosenAnimation> &chosen)
{
    const Program program = programs.CurrentProgram;
    if (program == Program::None)
        return 0;
    ProgramStore &store = programs.store(program);
    // Walking backwards keeps the indices of items not yet visited valid as items are removed.
    for (int index = store.itemCount() - 1; index >= 0; --index) {
        if (isAnimationCode(store.itemAt(index).nameint))
            programs.removeAt(program, index);
    }
    programs.discardPending();
    int appended = 0;
    for (const ChosenAnimation &animation : chosen) {
        if (store.itemCount() >= store.maxItems())
            break;
        // A refused creation skips only that animation. A failed commit discards the pending item
        // and ends the appending, and only committed items are counted.
        if (programs.createAnimationItem(animation.position, animation.name) ==
            ProgramModel::CreateOutcome::Refused)
            continue;
        // The new item is the current one until it is committed, so the chooser's values are
        // written into it first.
        takeChosenValues(store.itemAt(programs.CurrentItemIndex), animation.values);
        if (!programs.commitPending()) {
            programs.discardPending();
            break;
        }
        ++appended;
    }
    return appended;
}
