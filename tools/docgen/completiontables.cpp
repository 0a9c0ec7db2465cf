/*
 * Turns the command table into four bash case-statement functions and appends a fixed word walker.
 * addCommands goes down the command tree recursively, adding to the four strings of Tables case
 * arms keyed by command path. completionTables wraps each string in a function that echoes the
 * value of the matching arm, or returns 1 when no arm matches.
 */
#include "tools/docgen/completiontables.h"

namespace {

// The kind of a value, as the shells' value completions read it.
QString valueKind(CliCompletion completion, const QStringList &choices)
{
    // Choices with an empty choice list count as plain text. An enum value not handled here falls
    // through to "text" after the switch.
    switch (completion) {
    case CliCompletion::Choices:
        return choices.isEmpty() ? QStringLiteral("text") : QStringLiteral("choice:") + choices.join(QLatin1Char(' '));
    case CliCompletion::File:
        return QStringLiteral("file");
    case CliCompletion::Folder:
        return QStringLiteral("folder");
    case CliCompletion::Device:
        return QStringLiteral("device");
    }
    return QStringLiteral("text");
}

// Each field gathers case arms, one per key, for one lookup function.
struct Tables {
    QString subcommands; // case arms: path) words
    QString options;     // case arms: path) --options
    QString values;      // case arms: "path --option") kind
    QString arguments;   // case arms: path) kind
};

QString arm(const QString &pattern, const QString &value)
{
    // For example, arm("send brightness --level", "choice:a b") gives the line "send brightness
    // --level") echo 'choice:a b' ;; with the pattern double-quoted.
    return QStringLiteral("        \"%1\") echo '%2' ;;\n").arg(pattern, value);
}

void addOptions(Tables &tables, const QString &path, const std::vector<CliOption> &options)
{
    QStringList words;
    for (const CliOption &option : options) {
        // Every option is listed, but only an option that takes a value gets a value arm, keyed
        // "path --name".
        words << QStringLiteral("--") + option.name;
        if (option.takesValue())
            tables.values += arm(path + QStringLiteral(" --") + option.name, valueKind(option.completion, option.choices));
    }
    // A command with no options still gets an arm, which echoes an empty word, so the lookup
    // succeeds with nothing.
    tables.options += arm(path, words.join(QLatin1Char(' ')));
}

void addCommands(Tables &tables, const QString &path, const std::vector<CliCommand> &commands)
{
    QStringList names;
    for (const CliCommand &command : commands)
        names << command.name;
    // The top level is keyed by the empty path, which is the walker's path before any command.
    tables.subcommands += arm(path, names.join(QLatin1Char(' ')));
    for (const CliCommand &command : commands) {
        const QString commandPath = path.isEmpty() ? command.name : path + QLatin1Char(' ') + command.name;
        // A command with subcommands gets no options or arguments arm of its own; only commands
        // without subcommands do.
        if (!command.subcommands.empty()) {
            addCommands(tables, commandPath, command.subcommands);
            continue;
        }
        addOptions(tables, commandPath, command.options);
        if (!command.arguments.empty()) {
            // Only the first argument's kind is recorded, and the bash completion uses it for
            // every argument of the command.
            const CliArgument &argument = command.arguments.front();
            tables.arguments += arm(commandPath, valueKind(argument.completion, argument.choices));
        }
    }
}

QString function(const QString &name, const QString &subject, const QString &arms)
{
    // The default arm returns 1, which callers test to tell "nothing here" from an answer.
    return QStringLiteral("%1()\n{\n    case \"%2\" in\n%3        *) return 1 ;;\n    esac\n}\n\n")
        .arg(name, subject, arms);
}

// For example, "send brightness --level 3" gives the path "send brightness" with descending 0. The
// option after a command stops descent, and --level, which has a value kind, takes the word 3.
const char *const kWalker = R"(# The words typed before the current one, in order: which command they name
# and whether a subcommand may still follow. Subcommands follow their command
# directly; --home and an option that takes a value take the next word too,
# unless the value is given with "=".
_veltrano_cli_walk()
{
    local word
    _veltrano_cli_path=""
    _veltrano_cli_descending=1
    while (($#)); do
        word=$1
        shift
        if [[ $word == --home ]]; then
            (($#)) && shift
            continue
        fi
        if [[ $word == -* ]]; then
            [[ -n $_veltrano_cli_path ]] && _veltrano_cli_descending=0
            if [[ $word != *=* ]] && _veltrano_cli_value "$_veltrano_cli_path $word" >/dev/null; then
                (($#)) && shift
            fi
            continue
        fi
        if ((_veltrano_cli_descending)) &&
            [[ " $(_veltrano_cli_subcommands "$_veltrano_cli_path") " == *" $word "* ]]; then
            _veltrano_cli_path=${_veltrano_cli_path:+$_veltrano_cli_path }$word
        else
            _veltrano_cli_descending=0
        fi
    done
}
)";

} // namespace

QString completionTables(const std::vector<CliCommand> &commands)
{
    Tables tables;
    // An empty path starts at the root of the command table.
    addCommands(tables, QString(), commands);
    return function(QStringLiteral("_veltrano_cli_subcommands"), QStringLiteral("$1"), tables.subcommands) +
           function(QStringLiteral("_veltrano_cli_options"), QStringLiteral("$1"), tables.options) +
           function(QStringLiteral("_veltrano_cli_value"), QStringLiteral("$1"), tables.values) +
           function(QStringLiteral("_veltrano_cli_arguments"), QStringLiteral("$1"), tables.arguments) +
           QString::fromLatin1(kWalker);
}
