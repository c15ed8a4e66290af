# SPDX-License-Identifier: MIT
# bash completion for daylist: option names with one or two hyphens, the
# values of the options that have them (after NAME= too), and file names
# after redirections. Nothing is offered after "--" or the first operand (a
# lone "-" among them): daylist reads no further.

# The option table, as tools/gen-completions.sh writes it from options.h:
_daylist_table()
{
    options="-n --n -lang --lang -week-headings --week-headings -week-headings= --week-headings= -h --h -help --help"
    value_options=" -n --n -lang --lang "
}
_daylist_values()
{
    local name=${1#-}
    case ${name#-} in
    lang) values="en fi" ;;
    week-headings) values="false true" ;;
    *) values="" ;;
    esac
}
# The end of the option table.

_daylist()
{
    # shellcheck disable=SC2034  # prev is set by _init_completion, and not needed here
    local cur prev words cword options value_options values
    # Words are not split at "=", so "-week-headings=f" stays one word.
    _init_completion -n = || return
    _daylist_table

    # Read the words before this one as daylist does: the word after an
    # option that takes a value is that value, whatever it holds.
    local i value_of=""
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
        --) return ;;
        -?*)
            [[ $value_options == *" ${words[i]} "* ]] || continue
            if ((i + 1 == cword)); then
                value_of=${words[i]}  # this word is its value
                break
            fi
            ((i++))
            ;;
        *) return ;;  # an operand, a lone "-" among them: the options have ended
        esac
    done

    if [[ -n $value_of ]]; then
        _daylist_values "$value_of"
        mapfile -t COMPREPLY < <(compgen -W "$values" -- "$cur")
        return
    fi

    case $cur in
    -*=*)
        local name=${cur%%=*}
        _daylist_values "$name"
        local v prefix=$name=
        # Where "=" breaks words, bash replaces only the part after it.
        [[ $COMP_WORDBREAKS == *=* ]] && prefix=""
        for v in $(compgen -W "$values" -- "${cur#*=}"); do
            COMPREPLY+=("$prefix$v")
        done
        ;;
    -*)
        mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
        # After a NAME= form the value follows at once, not after a blank.
        [[ " ${COMPREPLY[*]} " == *"= "* ]] && compopt -o nospace
        ;;
    esac
}
complete -F _daylist daylist
