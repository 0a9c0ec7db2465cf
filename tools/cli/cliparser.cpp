/*
 * Reads veltrano-cli's command line in two passes. parseCliCommandLine takes --home out wherever
 * it stands before "--", allows only -h, --help or --version before the command, walks the command
 * table down through subcommands, and leaves the remaining words with a request of Run, Help,
 * Version or Usage. parseCliArguments then gives those words to Qt's QCommandLineParser, set up
 * from the command's options. It rewords Qt's errors in the tool's own style, checks required
 * options and stray arguments, and packs the values into CliArguments.
 */
#include "tools/cli/cliparser.h"

#include <QCommandLineParser>

namespace {

bool isHelpWord(const QString &word)
{
    return word == QLatin1String("-h") || word == QLatin1String("--help");
}

bool isOptionWord(const QString &word)
{
    // A lone "-" and the "--" separator are not options, so "-" reads as an argument.
    return word.startsWith(QLatin1Char('-')) && word.size() > 1 && word != QLatin1String("--");
}

// The option as the user typed it, without a value given with "=".
QString optionWord(const QString &word)
{
    // "--serial=SN" gives "--serial"; a word without '=' comes back whole.
    return word.section(QLatin1Char('='), 0, 0);
}

// Its name: "serial" for --serial, -serial and --serial=SN.
QString optionName(const QString &word)
{
    QString name = optionWord(word);
    // Every leading dash is dropped, so "---serial" also reads as serial.
    while (name.startsWith(QLatin1Char('-')))
        name.remove(0, 1);
    return name;
}

// Takes every --home DIR (or --home=DIR) out of the words before "--"; the
// last one counts. False when one names no folder.
bool takeHome(QStringList &words, std::optional<QString> &home)
{
    // i only moves past words that are kept, because takeAt pulls the next word into the same
    // place. The scan stops at "--", so words after it stay as they are.
    for (qsizetype i = 0; i < words.size() && words[i] != QLatin1String("--");) {
        if (words[i].startsWith(QLatin1String("--home="))) {
            // mid(7) skips the seven characters of "--home=".
            home = words.takeAt(i).mid(7);
        } else if (words[i] == QLatin1String("--home")) {
            // "--home" as the last word has no folder after it.
            if (i + 1 >= words.size())
                return false;
            words.removeAt(i);
            home = words.takeAt(i);
        } else {
            ++i;
            continue;
        }
        // An empty folder, as from "--home=", is refused whichever form gave it.
        if (home->isEmpty())
            return false;
    }
    return true;
}

// -h, --help or --version among the words before "--": the first one counts.
std::optional<CliRequest> helpOrVersion(const QStringList &words)
{
    for (const QString &word : words) {
        if (word == QLatin1String("--"))
            break;
        if (isHelpWord(word))
            return CliRequest::Help;
        if (word == QLatin1String("--version"))
            return CliRequest::Version;
    }
    return std::nullopt;
}

QString subcommandNames(const CliCommand &command)
{
    QStringList names;
    for (const CliCommand &subcommand : command.subcommands)
        names << subcommand.name;
    return names.join(QStringLiteral(", "));
}

// The reason a command with subcommands was not given one it has.
QString missingSubcommand(const CliCommand &command, const QStringList &rest)
{
    // The table's word for a subcommand, in lower case, so that it fits inside the sentence.
    const QString word = command.subcommandWord.toLower();
    if (rest.isEmpty())
        return QStringLiteral("give the %1: %2").arg(word, subcommandNames(command));
    if (isOptionWord(rest.first()))
        return QStringLiteral("unknown option %1").arg(optionWord(rest.first()));
    // For example "veltrano-cli send foo" gives "unknown WORD foo (NAMES)", with the lowered word
    // and the comma-separated subcommand names filled in.
    return QStringLiteral("unknown %1 %2 (%3)").arg(word, rest.first(), subcommandNames(command));
}

} // namespace

CliCommandLine parseCliCommandLine(const std::vector<CliCommand> &commands, QStringList words)
{
    CliCommandLine line;
    // --home is taken out first, so it may stand before or after the command.
    if (!takeHome(words, line.home)) {
        line.error = QStringLiteral("--home needs a folder");
        return line;
    }
    // Before the command, only the options of every command.
    if (!words.isEmpty() && isOptionWord(words.first())) {
        // Only the first word is looked at: "--help send" asks for the program's help, while
        // "--serial x send" is an unknown option.
        if (const std::optional<CliRequest> request = helpOrVersion(words.mid(0, 1))) {
            line.request = *request;
            return line;
        }
        line.error = QStringLiteral("unknown option %1").arg(optionWord(words.first()));
        return line;
    }
    // An empty line, or one that starts with "--", names no command.
    if (words.isEmpty() || words.first() == QLatin1String("--")) {
        line.error = QStringLiteral("give a command");
        return line;
    }
    const QString name = words.takeFirst();
    // If names repeat in the table, the last match wins.
    for (const CliCommand &command : commands) {
        if (command.name == name)
            line.command = &command;
    }
    if (!line.command) {
        line.error = QStringLiteral("unknown command %1").arg(name);
        return line;
    }
    line.path = name;
    // Descends one level per word while the reached command has subcommands. For example "send
    // clock --serial SN" ends at clock, with path "send clock" and words "--serial SN".
    while (!line.command->subcommands.empty()) {
        const CliCommand *subcommand = words.isEmpty() ? nullptr : line.command->subcommand(words.first());
        if (!subcommand) {
            // A help or version word asks for the help or version of the command reached so far,
            // without an error. Otherwise the missing subcommand is a usage error.
            line.request = helpOrVersion(words).value_or(CliRequest::Usage);
            if (line.request == CliRequest::Usage)
                line.error = missingSubcommand(*line.command, words);
            return line;
        }
        line.command = subcommand;
        line.path += QLatin1Char(' ') + words.takeFirst();
    }
    // A help or version word anywhere before "--" takes the place of running.
    line.request = helpOrVersion(words).value_or(CliRequest::Run);
    line.words = words;
    return line;
}

namespace {

// Qt's parser, set up with the command's options.
void configure(QCommandLineParser &parser, const CliCommand &command)
{
    // Single-dash words read as long options, so "-serial" means "--serial".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const CliOption &option : command.options) {
        QCommandLineOption qtOption(option.name, option.help, option.valueName);
        if (!option.defaultValue.isEmpty())
            qtOption.setDefaultValue(option.defaultValue);
        parser.addOption(qtOption);
    }
}

// Qt's reason for a command line it cannot read, in the words of every
// other usage error.
QString parseError(const QCommandLineParser &parser, const CliCommand &command, const QStringList &words)
{
    // Qt gives unknown names without dashes. A one-letter name is printed as a short option, so
    // "x" gives "-x" and "foo" gives "--foo".
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return QStringLiteral("unknown option %1%2")
            .arg(unknown.first().size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), unknown.first());
    for (const QString &word : words) {
        const CliOption *option = isOptionWord(word) ? command.option(optionName(word)) : nullptr;
        if (!option)
            continue;
        // A value option that is the last word and has no "=value" has nothing left to take.
        if (option->takesValue() && word == optionWord(word) && word == words.constLast())
            return QStringLiteral("--%1 needs a value").arg(option->name);
        if (!option->takesValue() && word.contains(QLatin1Char('=')))
            return QStringLiteral("--%1 takes no value").arg(option->name);
    }
    // Any other fault is left in Qt's own words.
    return parser.errorText();
}

// Whether the parsed options keep to the command's entry; else what they break.
Result<void> checkOptions(const QCommandLineParser &parser, const CliCommand &command)
{
    for (const CliOption &option : command.options) {
        if (option.isRequired() && !parser.isSet(option.name))
            return fail(QStringLiteral("--%1 is needed").arg(option.name));
        // An empty device would mean discovery, which --port is there to skip.
        if (option.completion == CliCompletion::Device && parser.isSet(option.name) &&
            parser.value(option.name).isEmpty())
            return fail(QStringLiteral("--%1 needs the name of a serial device").arg(option.name));
    }
    // Only a command with no arguments refuses positional words here; the argument count of the
    // other commands is not checked here.
    if (command.arguments.empty() && !parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("unexpected argument %1").arg(parser.positionalArguments().constFirst()));
    return {};
}

} // namespace

Result<CliArguments> parseCliArguments(const CliCommand &command, const QString &path,
                                       const QStringList &words)
{
    QCommandLineParser parser;
    configure(parser, command);
    // Qt's parser treats the first word as the program's name, so one is put in front.
    if (!parser.parse(QStringList{QStringLiteral("veltrano-cli")} + words))
        return fail(parseError(parser, command, words));
    if (const Result<void> kept = checkOptions(parser, command); !kept)
        return Failure{kept.error()};
    QHash<QString, QStringList> given;
    QHash<QString, QString> defaults;
    // given holds only the options set on the line, with an empty list for switches. The defaults
    // go in a separate map, so the two stay apart in CliArguments.
    for (const CliOption &option : command.options) {
        if (parser.isSet(option.name))
            given.insert(option.name, option.takesValue() ? parser.values(option.name) : QStringList());
        if (!option.defaultValue.isEmpty())
            defaults.insert(option.name, option.defaultValue);
    }
    return CliArguments(path, given, defaults, parser.positionalArguments());
}
