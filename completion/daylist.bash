# bash completion for daylist: option names with one or two hyphens, and the
# values of -lang and -week-headings=.

_daylist()
{
    # Words split at blanks only, so "-lang=" and "-week-headings=" stay whole
    # whatever COMP_WORDBREAKS holds.
    local line=${COMP_LINE:0:COMP_POINT}
    local cur=${line##*[[:blank:]]}
    local before=${line%"$cur"}
    before=${before%"${before##*[![:blank:]]}"}
    local prev=${before##*[[:blank:]]}
    COMPREPLY=()

    case $cur in
    -*=*)
        local name=${cur%%=*} value=${cur#*=} values
        case ${name#-} in
        -lang | lang) values="en fi" ;;
        -week-headings | week-headings) values="true false" ;;
        *) return 0 ;;
        esac
        local prefix=""
        # With = a word break, bash completes only the part after it.
        [[ $COMP_WORDBREAKS == *=* ]] || prefix=$name=
        local v
        for v in $(compgen -W "$values" -- "$value"); do
            COMPREPLY+=("$prefix$v")
        done
        return 0
        ;;
    esac

    case $prev in
    -lang | --lang)
        mapfile -t COMPREPLY < <(compgen -W "en fi" -- "$cur")
        return 0
        ;;
    -n | --n)
        return 0
        ;;
    esac

    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "-n -lang -week-headings -help --n --lang --week-headings --help" -- "$cur")
    fi
    return 0
}
complete -F _daylist daylist
