#pragma once

#include "app/settings/homefolder.h"
#include "program/programitem.h"

#include <QObject>

#include <functional>

class CrossChooser;
class EditorPanel;
class ProgramArea;
class ProgramEditor;
class ProgramFileActions;
class ProgramModel;
class TfrmAskOpen;
struct CrossChoice;

// The three start buttons of the main window: START (`btn11`) begins a new
// normal program, the second start (`btn12`) a new special (on-duty)
// program, and Guide (`btn13`) opens a saved program of either kind. Without
// a known cross each first shows where crosses are made known (a new user's
// first start) and does nothing unless one was; otherwise it first finds out which
// crosses the program is for, which sets the cross class, the animation
// catalogue and whether two-line texts are offered.
//
// A start offers to save the program it replaces; when that save fails or
// its dialog is cancelled, the start stops and the program stays. Guide
// replaces the program only once a file has been read.
class ProgramStarts : public QObject
{
    Q_OBJECT

public:
    struct Parts {
        ProgramModel &programs;
        CrossChoice &crossChoice;
        ProgramFileActions &files;
        ProgramArea &area;
        EditorPanel &panel;
        ProgramEditor &editor;
        CrossChooser &crosses;
        TfrmAskOpen &askOpen;
        // Shows where crosses are made known, when a start finds none.
        std::function<void()> setUpCrosses = {};
    };

    ProgramStarts(const HomeFolder &home, Parts parts, QObject *parent = nullptr);

    void startProgram(Program program);
    void guide();

signals:
    // The crosses of the program were found: their class is the model's.
    void crossesDetected();

private:
    bool detectCrosses();
    bool offerToSave(Program program);
    void replaceProgram(Program program);

    HomeFolder m_home;
    Parts m_parts;
};
