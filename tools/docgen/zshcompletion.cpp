// The zsh completion of veltrano-cli: the same lookup functions and word walk
// as bash's, and what zsh offers from them (compadd, _files). zsh loads the
// file as the function _veltrano-cli and runs it at every completion, so it
// defines its helpers and then completes.

#include "tools/docgen/completiontables.h"
#include "tools/docgen/shellcompletion.h"

namespace {

const char *const kZsh = R"(# The value completion of one kind: choice:WORDS, file, folder, device or text.
_veltrano_cli_offer_value()
{
    local choices
    case $1 in
        choice:*)
            choices=${1#choice:}
            compadd -- ${=choices}
            ;;
        file) _files ;;
        folder) _files -/ ;;
        device)
            if [[ -n $2 ]]; then
                _files
            else
                compadd -- /dev/tty*(N)
            fi
            ;;
        *) return 1 ;;
    esac
}

_veltrano_cli()
{
    local cur=${words[CURRENT]} prev=${words[CURRENT-1]} kind cmd
    local _veltrano_cli_path _veltrano_cli_descending
    _veltrano_cli_walk "${(@)words[2,CURRENT-1]}"
    cmd=$_veltrano_cli_path
    if [[ $prev == --home ]]; then
        _veltrano_cli_offer_value folder "$cur"
        return
    fi
    if [[ $prev == --* ]] && kind=$(_veltrano_cli_value "$cmd $prev"); then
        _veltrano_cli_offer_value "$kind" "$cur"
        return
    fi
    if [[ $cur == -* ]]; then
        kind=$(_veltrano_cli_options "$cmd")
        compadd -- ${=kind} --home --help --version
        return
    fi
    if ((_veltrano_cli_descending)) && kind=$(_veltrano_cli_subcommands "$cmd"); then
        compadd -- ${=kind}
        return
    fi
    if kind=$(_veltrano_cli_arguments "$cmd"); then
        _veltrano_cli_offer_value "$kind" "$cur"
    fi
}

_veltrano_cli "$@"
)";

} // namespace

QString zshCompletionScript(const std::vector<CliCommand> &commands)
{
    return QStringLiteral("#compdef veltrano-cli\n"
                          "# zsh completion for veltrano-cli, made from its command table by veltrano-docgen.\n\n") +
           completionTables(commands) + QString::fromLatin1(kZsh);
}
