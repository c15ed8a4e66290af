# SPDX-License-Identifier: MIT
# bash completion for daylist: option names with one or two hyphens, the
# values of -lang and -week-headings=, and file names after redirections.
# Nothing is offered after "--" or the first operand (a lone "-" among
# them): daylist reads no further.

_daylist()
{
    # shellcheck disable=SC2034  # prev is set by _init_completion, and not needed here
    local cur prev words cword
    # Words are not split at "=", so "-week-headings=f" stays one word.
    _init_completion -n = || return

    # Read the words before this one as daylist does: the word after -n or
    # -lang is its value, whatever it holds.
    local i value_of=""
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
        -n | --n | -lang | --lang)
            if ((i + 1 == cword)); then
                value_of=${words[i]}  # this word is its value
                break
            fi
            ((i++))
            ;;
        --) return ;;
        -?*) ;;
        *) return ;;  # an operand, a lone "-" among them: the options have ended
        esac
    done

    case $value_of in
    -lang | --lang)
        mapfile -t COMPREPLY < <(compgen -W "en fi" -- "$cur")
        return
        ;;
    -n | --n)
        return
        ;;
    esac

    case $cur in
    -*=*)
        local name=${cur%%=*} values
        case ${name#-} in
        -lang | lang) values="en fi" ;;
        -week-headings | week-headings) values="true false" ;;
        *) return ;;
        esac
        local v prefix=$name=
        # Where "=" breaks words, bash replaces only the part after it.
        [[ $COMP_WORDBREAKS == *=* ]] && prefix=""
        for v in $(compgen -W "$values" -- "${cur#*=}"); do
            COMPREPLY+=("$prefix$v")
        done
        ;;
    -*)
        local options="-n -lang -week-headings -week-headings= -h -help"
        options+=" --n --lang --week-headings --week-headings= --h --help"
        mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
        # After a NAME= form the value follows at once, not after a blank.
        [[ " ${COMPREPLY[*]} " == *"= "* ]] && compopt -o nospace
        ;;
    esac
}
complete -F _daylist daylist
