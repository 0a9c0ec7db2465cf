// veltrano-sim: a virtual cross on a pseudo-terminal. See simoptions.h for
// the command line and simserver.h for what it serves.

#include "app/stopsignals.h"
#include "tools/sim/simoptions.h"
#include "tools/sim/simserver.h"

#include <QCoreApplication>
#include <QTextStream>

// The exit code is 0 for help or version, 2 for a bad command line (its error followed by the help
// text), 1 when stop signals cannot be watched or the server fails to start.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("veltrano-sim"));
    QTextStream out(stdout);
    QTextStream err(stderr);

    const ParsedSimOptions parsed = parseSimOptions(QCoreApplication::arguments());
    if (parsed.helpRequested) {
        out << simOptionsHelp();
        return 0;
    }
    if (parsed.versionRequested) {
        out << "veltrano-sim " << VELTRANO_VERSION << '\n';
        return 0;
    }
    if (!parsed.options) {
        err << "veltrano-sim: " << parsed.error << "\n\n" << simOptionsHelp();
        return 2;
    }

    // The server is built before stop signals are watched, but it is only started once watching
    // works; otherwise the program ends with 1 and nothing is served.
    StopSignals stop;
    SimServer server(*parsed.options, out, err);
    if (!stop.install()) {
        err << "veltrano-sim: cannot watch for stop signals" << Qt::endl;
        return 1;
    }
    if (!server.start())
        return 1;
    // Either a stop signal or the server's idle timeout ends the event loop, and exec()'s result
    // becomes the exit code.
    QObject::connect(&stop, &StopSignals::stopRequested, &app, &QCoreApplication::quit);
    QObject::connect(&server, &SimServer::idleTimeOver, &app, &QCoreApplication::quit);
    return app.exec();
}
