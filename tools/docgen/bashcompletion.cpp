// The bash completion of veltrano-cli: the shared lookup functions and word
// walk, and what bash offers from them (compgen).

#include "tools/docgen/completiontables.h"
#include "tools/docgen/shellcompletion.h"

namespace {

// _veltrano_cli walks the words before the cursor, then answers with the first case that applies.
// A value after --home completes as a folder. A value after an option completes by that option's
// kind. A word starting with "-" completes from the command's options plus the common ones. While
// descending, the subcommands are offered. Otherwise the argument kind of the command is used. A
// device value with an empty word starts from /dev/tty. compopt errors are discarded.
const char *const kBash = R"(# The value completion of one kind: choice:WORDS, file, folder, device or text.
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
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]} kind
    local _veltrano_cli_path _veltrano_cli_descending
    _veltrano_cli_walk "${COMP_WORDS[@]:1:COMP_CWORD-1}"
    local path=$_veltrano_cli_path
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
    if ((_veltrano_cli_descending)) && kind=$(_veltrano_cli_subcommands "$path"); then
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

// The lookup functions and the walker from completionTables come before the script that calls
// them.
QString bashCompletionScript(const std::vector<CliCommand> &commands)
{
    return QStringLiteral("# bash completion for veltrano-cli, made from its command table by veltrano-docgen.\n"
                          "# shellcheck shell=bash\n\n") +
           completionTables(commands) + QString::fromLatin1(kBash);
}
