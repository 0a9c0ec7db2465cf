/*
 * Renders help text from the command table: the program's list of commands, and each command's
 * usage, arguments, options and subcommands, wrapped to 79 columns. termLine sets a term and its
 * help in two columns and moves the help to its own line when the term is too long. wrappedText
 * breaks at spaces and indents each continuation line. An option's help is built from its own
 * fields, adding its choices, its default and whether it repeats.
 */
#include "tools/cli/clihelp.h"

namespace {

constexpr int kWidth = 79;
constexpr int kTermColumn = 24; // where the help of an option starts

QString choicesText(const QStringList &choices)
{
    // One choice is returned as it is, and none gives an empty string; three give "a, b or c".
    if (choices.size() < 2)
        return choices.value(0);
    return choices.mid(0, choices.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" or ") +
           choices.constLast();
}

// "  --serial SN           the cross's serial number", wrapped.
QString termLine(const QString &term, const QString &help)
{
    QString line = QStringLiteral("  ") + term;
    // The term, with its two leading spaces, needs a gap of two before column 24. "  --home DIR"
    // (12) is padded out to 24, while a term of 23 characters or more puts the help on the next
    // line.
    if (line.size() + 2 > kTermColumn)
        line += QLatin1Char('\n') + QString(kTermColumn, QLatin1Char(' '));
    else
        line = line.leftJustified(kTermColumn);
    // A width of 55 and an indent of 24 keep wrapped help aligned under its first line.
    return line + wrappedText(help, kWidth - kTermColumn, kTermColumn) + QLatin1Char('\n');
}

QString optionsSection(const QString &title, const std::vector<CliOption> &options)
{
    QString text = title + QStringLiteral(":\n");
    for (const CliOption &option : options) {
        // help is shown together with its short form.
        const QString term = option.name == QLatin1String("help") ? QStringLiteral("-h, --help")
                                                                   : cliOptionTerm(option);
        text += termLine(term, cliOptionHelp(option));
    }
    return text;
}

QString commonOptionsLine()
{
    return wrappedText(QStringLiteral("Every command also takes --home DIR, -h, --help and --version "
                                      "('veltrano-cli --help' tells more)."),
                       kWidth, 0) +
           QLatin1Char('\n');
}

} // namespace

QString wrappedText(const QString &text, int width, int indent)
{
    QString result;
    qsizetype lineLength = 0;
    // Runs of spaces collapse; a newline inside the text stays part of a word and is not a break
    // point.
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Breaks only before a word that is not first on its line, so a word longer than the width
        // overflows. The indent is not counted, so the width measures text only. With width 10,
        // "ab cde fghij" breaks before "fghij", since 6 + 1 + 5 > 10.
        if (lineLength > 0 && lineLength + 1 + word.size() > width) {
            result += QLatin1Char('\n') + QString(indent, QLatin1Char(' '));
            lineLength = 0;
        } else if (lineLength > 0) {
            result += QLatin1Char(' ');
            ++lineLength;
        }
        result += word;
        lineLength += word.size();
    }
    return result;
}

QString cliOptionTerm(const CliOption &option)
{
    return QStringLiteral("--") + option.name +
           (option.takesValue() ? QLatin1Char(' ') + option.valueName : QString());
}

QString cliOptionHelp(const CliOption &option)
{
    QString help = option.help;
    if (!option.choices.isEmpty())
        help += QStringLiteral(": ") + choicesText(option.choices);
    if (!option.defaultValue.isEmpty())
        help += QStringLiteral(" (default %1)").arg(option.defaultValue);
    if (option.isRepeatable())
        help += QStringLiteral(" (repeatable)");
    return help;
}

QString cliArgumentHelp(const CliArgument &argument)
{
    return argument.choices.isEmpty() ? argument.help
                                      : argument.help + QStringLiteral(": ") + choicesText(argument.choices);
}

QString cliSynopsis(const CliCommand &command, const QString &path)
{
    QStringList words = {QStringLiteral("veltrano-cli"), path};
    // A command with subcommands shows only its subcommand word and "...", with no options.
    if (!command.subcommands.empty())
        return (words << command.subcommandWord << QStringLiteral("...")).join(QLatin1Char(' '));
    bool optional = false;
    for (const CliOption &option : command.options) {
        // Required options are spelled out, with "..." when they may repeat; all optional ones
        // collapse into a single [OPTION]....
        if (option.isRequired())
            words << cliOptionTerm(option) + (option.isRepeatable() ? QStringLiteral("...") : QString());
        else
            optional = true;
    }
    if (optional)
        words << QStringLiteral("[OPTION]...");
    for (const CliArgument &argument : command.arguments)
        words << argument.name;
    return words.join(QLatin1Char(' '));
}

QString cliProgramHelp(const std::vector<CliCommand> &commands)
{
    QString text = QStringLiteral("Usage: veltrano-cli [--home DIR] COMMAND [OPTION]... [ARGUMENT]...\n") +
                   QStringLiteral("The Veltrano editor's operations on the command line.\n\nCommands:\n");
    for (const CliCommand &command : commands)
        text += termLine(command.name, command.summary);
    text += QLatin1Char('\n') + optionsSection(QStringLiteral("Options of every command"), cliCommonOptions());
    text += QStringLiteral("\n'veltrano-cli COMMAND --help' shows the options of a command.\n") +
            wrappedText(QStringLiteral("Exit status: 0 success, 1 the operation failed (the reason is on the "
                                       "error output), 2 the command line was not understood."),
                        kWidth, 0) +
            QLatin1Char('\n');
    return text;
}

QString cliCommandHelp(const CliCommand &command, const QString &path)
{
    // An indent of 7 is the length of "Usage: ".
    QString text = wrappedText(QStringLiteral("Usage: ") + cliSynopsis(command, path), kWidth, 7) + QLatin1Char('\n');
    text += wrappedText(command.description, kWidth, 0) + QLatin1Char('\n');
    if (!command.arguments.empty()) {
        text += QStringLiteral("\nArguments:\n");
        for (const CliArgument &argument : command.arguments)
            text += termLine(argument.name, cliArgumentHelp(argument));
    }
    if (!command.options.empty())
        text += QLatin1Char('\n') + optionsSection(QStringLiteral("Options"), command.options);
    if (!command.subcommands.empty()) {
        text += QStringLiteral("\n%1:\n").arg(command.subcommandWord);
        for (const CliCommand &subcommand : command.subcommands) {
            // Each subcommand's synopsis is indented 2 and its summary sits on the next line,
            // indented 6.
            text += QStringLiteral("  ") +
                    wrappedText(cliSynopsis(subcommand, path + QLatin1Char(' ') + subcommand.name), kWidth - 2, 6) +
                    QStringLiteral("\n      ") + wrappedText(subcommand.summary, kWidth - 6, 6) +
                    QLatin1Char('\n');
        }
        text += QStringLiteral("\n'veltrano-cli %1 %2 --help' shows the options of one.\n")
                    .arg(path, command.subcommandWord);
    }
    // Every command's help ends by pointing to the options that all commands take.
    return text + QLatin1Char('\n') + commonOptionsLine();
}
