#pragma once

#include "app/windowregistry.h"
#include "link/portsettings.h"
#include "program/programitem.h"
#include "schedule/hourstext.h"

#include <QObject>

class Editor;
class HistoryRecordTarget;
class QByteArray;
class QMainWindow;
class Tformerror;
class TfiletypeForm;
class TfrmAbout;
class TfrmAnimation;
class TfrmAskOpen;
class TfrmCrossList;
class TfrmHistory;
class TfrmMessage;
class TfrmNewBright;
class TfrmPort;
class TfrmPortError;
class TfrmUpgrade;
class TlanguageForm;
class TnewTime;
class TtimeForm;

// The windows of the editor other than the main window, each a child of the
// main window. A few small ones are built with it (those the editing and a
// start need at once); every other window when it is first asked for, by a
// menu, a button, a send, a program file or a report of the link (then the
// language in use reaches it at once).
// What those windows report comes out as signals of this object, so that it
// can be wired before they exist.
//
// Building a window starts nothing, opens no port and writes nothing: the
// text dump builds them all.
class EditorWindows final : public QObject
{
    Q_OBJECT

public:
    EditorWindows(Editor &editor, QMainWindow &mainWindow);
    ~EditorWindows() override;

    // What the history window's Restore and Repeat act on; given before the
    // history window is first asked for.
    void setHistoryTarget(HistoryRecordTarget &target) { m_historyTarget = &target; }
    // Told of every window built after the start, with the windows it owns.
    void setBuiltHandler(WindowRegistry::Built built) { m_registry.setBuiltHandler(std::move(built)); }
    void buildAll() { m_registry.buildAll(); }

    // Built at start.
    TfrmMessage *listWarning() const;
    TfrmAskOpen *askOpen() const;
    TfrmCrossList *crossList() const;
    TfiletypeForm *itemTypes() const;
    // Built when first asked for. The opening-hours window reads the stored
    // week when it is built, so that its hours text is ready for any send.
    Tformerror *communicationWindow() const;
    TfrmPortError *portErrorWindow() const;
    TtimeForm *timeForm() const;
    TnewTime *newTime() const;
    TfrmNewBright *newBright() const;
    TfrmAnimation *animationChooser() const;
    TfrmHistory *historyWindow() const;
    TfrmUpgrade *upgradeWindow() const;
    TfrmPort *portWindow() const;
    TfrmAbout *aboutWindow() const;
    TlanguageForm *languageWindow() const;
    // The history window when it has been built, else null.
    TfrmHistory *builtHistoryWindow() const;

signals:
    // The brightness or opening-hours window, opened by its menu entry, was
    // validated: its texts are to be sent alone.
    void brightnessSendRequested(const QByteArray &field);
    void hoursSendRequested(const WeekSendFields &fields);
    // The animation chooser appended animations to `program`.
    void animationsAppended(Program program, int lastIndex);
    // An upgrade package asks for the run to end so that the upgrader
    // continues; the upgrade found no port.
    void upgraderRequested();
    void upgradePortUnavailable();
    // The port window: the link uses this port from now on.
    void portApplied(const PortChoice &port);
    // The language window: "Change language".
    void languageChosen(const QString &language);
    // The port error window's FAQ link.
    void faqRequested();
    // The communication window's Cancel.
    void cancelRequested();

private:
    void registerStartWindows();
    void registerSendWindows();
    void registerOpenedWindows();

    Editor &m_editor;
    QMainWindow &m_mainWindow;
    HistoryRecordTarget *m_historyTarget = nullptr;
    mutable WindowRegistry m_registry;
};
