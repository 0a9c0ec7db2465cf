#include "tools/docgen/bashcompletion.h"

namespace {

// What the shell offers for a value: "choice:WORDS", "file", "folder",
// "device", or "text" for a free value.
QString valueKind(CliCompletion completion, const QStringList &choices)
{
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

struct Tables {
    QString subcommands; // case arms: path) words
    QString options;     // case arms: path) --options
    QString values;      // case arms: "path --option") kind
    QString arguments;   // case arms: path) kind
};

QString arm(const QString &pattern, const QString &value)
{
    return QStringLiteral("        \"%1\") echo '%2' ;;\n").arg(pattern, value);
}

void addOptions(Tables &tables, const QString &path, const std::vector<CliOption> &options)
{
    QStringList words;
    for (const CliOption &option : options) {
        words << QStringLiteral("--") + option.name;
        if (option.takesValue())
            tables.values += arm(path + QStringLiteral(" --") + option.name, valueKind(option.completion, option.choices));
    }
    tables.options += arm(path, words.join(QLatin1Char(' ')));
}

void addCommands(Tables &tables, const QString &path, const std::vector<CliCommand> &commands)
{
    QStringList names;
    for (const CliCommand &command : commands)
        names << command.name;
    tables.subcommands += arm(path, names.join(QLatin1Char(' ')));
    for (const CliCommand &command : commands) {
        const QString commandPath = path.isEmpty() ? command.name : path + QLatin1Char(' ') + command.name;
        if (!command.subcommands.empty()) {
            addCommands(tables, commandPath, command.subcommands);
            continue;
        }
        addOptions(tables, commandPath, command.options);
        if (!command.arguments.empty()) {
            const CliArgument &argument = command.arguments.front();
            tables.arguments += arm(commandPath, valueKind(argument.completion, argument.choices));
        }
    }
}

QString function(const QString &name, const QString &subject, const QString &arms)
{
    return QStringLiteral("%1()\n{\n    case \"%2\" in\n%3        *) return 1 ;;\n    esac\n}\n\n")
        .arg(name, subject, arms);
}

const char *const kMain = R"(# The value completion of one kind: choice:WORDS, file, folder, device or text.
_veltrano_cli_complete_value()
{
    case "$1" in
        choice:*) COMPREPLY=($(compgen -W "${1#choice:}" -- "$2")) ;;
        file) compopt -o filenames 2>/dev/null; COMPREPLY=($(compgen -f -- "$2")) ;;
        folder) compopt -o filenames 2>/dev/null; COMPREPLY=($(compgen -d -- "$2")) ;;
        device) COMPREPLY=($(compgen -f -- "${2:-/dev/tty}")) ;;
        *) COMPREPLY=() ;;
    esac
}

_veltrano_cli()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    local path="" descending=1 i word kind
    # The command's words: subcommands follow their command directly.
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if [[ $word == --home ]]; then
            ((i++))
            continue
        fi
        if [[ $word == -* ]]; then
            [[ -n $path ]] && descending=0
            # An option's value is the next word, unless given with "=".
            if [[ $word != *=* ]] && _veltrano_cli_value "$path $word" >/dev/null; then
                ((i++))
            fi
            continue
        fi
        if ((descending)) && [[ " $(_veltrano_cli_subcommands "$path") " == *" $word "* ]]; then
            path=${path:+$path }$word
        else
            descending=0
        fi
    done
    if [[ $prev == --home ]]; then
        _veltrano_cli_complete_value folder "$cur"
        return
    fi
    if [[ $prev == --* ]] && kind=$(_veltrano_cli_value "$path $prev"); then
        _veltrano_cli_complete_value "$kind" "$cur"
        return
    fi
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$(_veltrano_cli_options "$path") --home --help --version" -- "$cur"))
        return
    fi
    if ((descending)) && kind=$(_veltrano_cli_subcommands "$path"); then
        COMPREPLY=($(compgen -W "$kind" -- "$cur"))
        return
    fi
    if kind=$(_veltrano_cli_arguments "$path"); then
        _veltrano_cli_complete_value "$kind" "$cur"
    fi
}

complete -F _veltrano_cli veltrano-cli
)";

} // namespace

QString bashCompletionScript(const std::vector<CliCommand> &commands)
{
    Tables tables;
    addCommands(tables, QString(), commands);
    return QStringLiteral("# bash completion for veltrano-cli, made from its command table by veltrano-docgen.\n"
                          "# shellcheck shell=bash\n\n") +
           function(QStringLiteral("_veltrano_cli_subcommands"), QStringLiteral("$1"), tables.subcommands) +
           function(QStringLiteral("_veltrano_cli_options"), QStringLiteral("$1"), tables.options) +
           function(QStringLiteral("_veltrano_cli_value"), QStringLiteral("$1"), tables.values) +
           function(QStringLiteral("_veltrano_cli_arguments"), QStringLiteral("$1"), tables.arguments) +
           QString::fromLatin1(kMain);
}
