#include "app/commandline.h"

#include <QCommandLineParser>

namespace {

struct Options {
    QCommandLineOption home{QStringLiteral("home"),
                            QStringLiteral("Use DIR as the home folder (settings, pictures, programs)."),
                            QStringLiteral("DIR")};
    QCommandLineOption noSplash{QStringLiteral("no-splash"),
                                QStringLiteral("Start without the splash window.")};
};

void configure(QCommandLineParser &parser, const Options &options)
{
    parser.setApplicationDescription(
        QStringLiteral("Veltrano: editor and controller for LED pharmacy crosses."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(options.home);
    parser.addOption(options.noSplash);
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
    if (!parser.parse(argv)) {
        result.error = parser.errorText();
        return result;
    }
    if (parser.isSet(options.home))
        result.home = parser.value(options.home);
    result.noSplash = parser.isSet(options.noSplash);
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
