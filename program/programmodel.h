#pragma once

#include "program/datewindow.h"
#include "program/itemdefaults.h"
#include "program/itemkinds.h"
#include "program/programstore.h"

#include <QDate>
#include <QString>

#include <functional>

// The two programs the main window edits, their shared date windows and the
// values that say which program and item are being edited. Plain data and
// rules: the windows show it through their own views, the table files and the
// transfer read it. The only file it touches is the black placeholder picture
// of a new text item, and that goes through the writer it is given.
class ProgramModel
{
public:
    // Writes the black 48 x 16 placeholder picture of a new text item; false
    // when it could not be written.
    using PlaceholderWriter = std::function<bool(const QString &path)>;
    using TodayFunction = std::function<QDate()>;

    enum class CreateOutcome {
        Refused, // a limit, or no program being edited
        Created,
        CreatedWithoutPicture, // a text item whose placeholder could not be written
    };

    // `programFolder` is where text pictures go (the home folder).
    ProgramModel(QString programFolder, PlaceholderWriter writePlaceholder,
                 TodayFunction today = &QDate::currentDate);

    Program CurrentProgram = Program::None;
    int CurrentItemIndex = -1;
    // Numbers the pictures of new text items; -1 until the first one.
    int TextPictureCounter = -1;

    // The values of a run's start: no program, NON-STOP on.
    void resetStartValues();

    ProgramStore &store(Program program);
    const ProgramStore &store(Program program) const;
    TheDateAndTime &dateAndTime() { return m_dateAndTime; }
    const TheDateAndTime &dateAndTime() const { return m_dateAndTime; }
    ItemKindList &itemKinds() { return m_itemKinds; }

    // AniTotal and SpeAniTotal of the settings file.
    void setAnimationLimits(int aniTotal, int speAniTotal);
    int animationLimit(Program program) const;
    // The class of the connected cross, given to new items.
    void setCrossClass(int crossClass) { m_crossClass = crossClass; }
    int crossClass() const { return m_crossClass; }

    int itemCount(Program program) const;
    ProgramItem &itemAt(Program program, int slot) { return store(program).itemAt(slot); }
    QString captionOf(Program program, int index) const;
    bool isChecked(Program program, int index) const;
    DateWindow &dateWindow(int slot) { return m_dateAndTime[slot]; }
    int animationCount(Program program) const;

    // Creation, commit and discard act on the current program.
    CreateOutcome createItem(TLedProgram kind);
    CreateOutcome createAnimationItem(int cataloguePosition, const QString &name);
    bool commitPending();
    bool discardPending();

    bool removeAt(Program program, int index);
    bool swapWithPrevious(Program program, int index);
    bool swapWithNext(Program program, int index);
    // Empties both lists and clears the flags of the first `windows` date
    // windows (the special program's clear-all button resets only 7).
    void clearProgram(Program program, int windows = TheDateAndTime::SlotCount);
    // The normal program's Ctrl-click: item `to` takes the date window and the
    // date prefix of item `from`.
    bool copyDateWindow(int from, int to);

private:
    ProgramStore *currentStore();
    CreateOutcome appendItem(ProgramStore &store, const QString &label, NewItemValues values);
    bool writeTextPicture(ProgramItem &item, const QString &label);

    QString m_programFolder;
    PlaceholderWriter m_writePlaceholder;
    TodayFunction m_today;
    ProgramStore m_normal{Program::Normal};
    ProgramStore m_special{Program::Special};
    TheDateAndTime m_dateAndTime;
    ItemKindList m_itemKinds;
    int m_aniTotal = 15;
    int m_speAniTotal = 2;
    int m_crossClass = -1;
};
