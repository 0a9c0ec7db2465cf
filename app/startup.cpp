#include "app/startup.h"

#include "app/commandline.h"
#include "app/editor.h"
#include "app/icon/crossicon.h"
#include "app/instanceslot.h"
#include "app/pumpwait.h"
#include "app/settings/homefolder.h"
#include "app/settings/homesetup.h"
#include "app/settings/inifile.h"
#include "app/settings/vividivu.h"
#include "app/stopsignals.h"
#include "app/tfrmstart.h"
#include "app/ttpform.h"

#include <QApplication>
#include <QFont>
#include <QTextStream>
#include <QTimer>

namespace {

void showSplash(const QString &caption)
{
    TfrmStart splash;
    splash.setCaption(caption);
    splash.centreOnScreen();
    splash.show();
    splash.repaint();
    pumpWait(TfrmStart::DurationMs);
}

CrossPort crossPortOf(const CommandLine &commandLine)
{
    return {commandLine.port.value_or(QString()), commandLine.simulatedCross};
}

} // namespace

int runEditor(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veltrano"));
    QApplication::setApplicationVersion(QStringLiteral(VELTRANO_VERSION));
    // The desktop entry veltrano.desktop describes these windows.
    QApplication::setDesktopFileName(QStringLiteral("veltrano"));
    // The windows are drawn for Comic Sans MS; where it is not installed its
    // free look-alike stands in, rather than whatever the system would pick.
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));

    const CommandLine commandLine = parseCommandLine(QApplication::arguments());
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (!commandLine.error.isEmpty()) {
        err << commandLine.error << "\n\n" << commandLineHelp();
        return 2;
    }
    if (commandLine.helpRequested) {
        out << commandLineHelp();
        return 0;
    }
    if (commandLine.versionRequested) {
        out << "veltrano " << VELTRANO_VERSION << '\n';
        return 0;
    }

    const HomeSetup setup = setUpHomeForThisProcess(commandLine.home);
    for (const QString &problem : setup.problems)
        err << "veltrano: " << problem << '\n';
    const HomeFolder &home = setup.home;
    if (!home.ensureExists()) {
        err << "veltrano: cannot create the home folder " << home.root() << '\n';
        return 1;
    }

    StopSignals stop;
    if (!stop.install())
        err << "veltrano: cannot watch for stop signals\n";

    InstanceSlot slot;
    if (slot.registerOrRaise() && commandLine.arguments.isEmpty())
        return 0;

    Editor editor(home, crossPortOf(commandLine));
    editor.start();
    Ttpform mainWindow(editor, commandLine.startArgument());
    QObject::connect(&slot, &InstanceSlot::raiseRequested, &mainWindow, &Ttpform::raiseFromAnotherStart);
    QObject::connect(&slot, &InstanceSlot::textReceived, &mainWindow, &Ttpform::receiveTextCommand);
    QObject::connect(&mainWindow, &Ttpform::closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);

    // SIGTERM and SIGINT close the editor as its close box does, with the
    // clean-up of a normal end. A signal that came earlier is delivered by
    // the first event loop, the splash's or the main one.
    bool stopped = false;
    QObject::connect(&stop, &StopSignals::stopRequested, &mainWindow, [&] {
        stopped = true;
        mainWindow.close();
        QCoreApplication::exit(0); // ends the splash's wait as well as the main loop
    });

    if (!commandLine.noSplash)
        showSplash(editor.splashCaption());
    if (stopped)
        return 0; // during the splash: the window closed before it was shown

    mainWindow.show();
    // Drawing the icon in every size takes longer than anything else of the
    // start: the windows get it once the main window is up.
    QTimer::singleShot(0, &app, [] { QApplication::setWindowIcon(crossicon::icon()); });
    const int status = app.exec();

    if (const auto launch = upgraderLaunchFor(editor.handOffRequest(), home))
        launchDetached(*launch);
    return status;
}
