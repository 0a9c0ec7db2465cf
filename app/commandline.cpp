/*
 * Parses the editor's command line without exiting on errors, and gives its help text and its
 * option list. Every entry point builds the same Options and passes them through configure, so the
 * parsing, the help and the option list stay alike. parseCommandLine fills a CommandLine and puts
 * any problem into its error text for the caller to report.
 */
#include "app/commandline.h"

#include <QCommandLineParser>

namespace {

// Each call makes its own instance. Help and version are not here, because configure adds them
// through the parser.
struct Options {
    QCommandLineOption home{
        QStringLiteral("home"),
        QStringLiteral("Use DIR as the home folder (settings, pictures, programs). Without it: "
                       "$VELTRANO_HOME, else the folder of the program when it holds a "
                       "vividivu.ini or is a writable folder outside an installation, "
                       "else the user's data folder (~/.local/share/veltrano), made "
                       "from the installed default content."),
        QStringLiteral("DIR")};
    QCommandLineOption noSplash{QStringLiteral("no-splash"),
                                QStringLiteral("Start without the splash window.")};
    QCommandLineOption port{QStringLiteral("port"),
                            QStringLiteral("Reach the crosses through the serial device DEV, without "
                                           "looking for the transmitter."),
                            QStringLiteral("DEV")};
    QCommandLineOption simulatedCross{
        QStringLiteral("simulated-cross"),
        QStringLiteral("The device of --port is a virtual cross (veltrano-sim); the status bar says so.")};
};

void configure(QCommandLineParser &parser, const Options &options)
{
    parser.setApplicationDescription(commandLineDescription());
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(options.home);
    parser.addOption(options.noSplash);
    parser.addOption(options.port);
    parser.addOption(options.simulatedCross);
    parser.addPositionalArgument(QStringLiteral("argument"),
                                 QStringLiteral("HistoryShow opens the send history after start."),
                                 QStringLiteral("[argument...]"));
}

} // namespace

CommandLine parseCommandLine(const QStringList &argv)
{
    const Options options;
    QCommandLineParser parser;
    configure(parser, options);
    CommandLine result;
    // A parse failure leaves every field except error at its default, so no partly read options
    // reach the caller.
    if (!parser.parse(argv)) {
        result.error = parser.errorText();
        return result;
    }
    if (parser.isSet(options.home))
        result.home = parser.value(options.home);
    result.noSplash = parser.isSet(options.noSplash);
    if (parser.isSet(options.port))
        result.port = parser.value(options.port);
    result.simulatedCross = parser.isSet(options.simulatedCross);
    // An empty device, as in --port=, and --simulated-cross without --port are rejected after the
    // values are stored, so the result keeps them beside the error.
    if (result.port && result.port->isEmpty())
        result.error = QStringLiteral("--port needs the name of a serial device.");
    else if (result.simulatedCross && !result.port)
        result.error = QStringLiteral("--simulated-cross needs --port DEV: the device of the virtual cross.");
    // These are read after the checks, even when an error is set, so the caller decides whether
    // help or version still wins over a bad option.
    result.helpRequested = parser.isSet(QStringLiteral("help"));
    result.versionRequested = parser.isSet(QStringLiteral("version"));
    result.arguments = parser.positionalArguments();
    return result;
}

QString commandLineHelp()
{
    const Options options;
    QCommandLineParser parser;
    configure(parser, options);
    return parser.helpText();
}

QList<QCommandLineOption> commandLineOptions()
{
    const Options options;
    // Help and version are absent because only configure adds them.
    return {options.home, options.noSplash, options.port, options.simulatedCross};
}

QString commandLineDescription()
{
    return QStringLiteral("Veltrano: editor and controller for LED pharmacy crosses.");
}
