#!/usr/bin/env zsh
# SPDX-License-Identifier: MIT
# The installed zsh completion, through zsh's own completion system: a shell
# on a pseudo-terminal loads it with compinit, a TAB is typed after each
# line, and every match the completion adds is captured.
# usage: completion_zsh.zsh ROOT DAYLIST (ROOT: where install.sh installed;
# DAYLIST: the program, whose options the table lists)
emulate -L zsh
export LC_ALL=C
setopt err_return no_unset
daylist=$2
folder=( $1/**/_daylist(N:h) )
(( $#folder == 1 )) || { print -r -- "no one _daylist under $1: $folder"; exit 1 }
zmodload zsh/zpty

# One zsh on a pseudo-terminal serves every line: started once, it loads
# the completion with compinit; each line is typed, completed with a TAB,
# and wiped with ^U; before each line a command sets the row's number,
# which the markers carry, so that late output of one row never counts for
# the next.
zpty -b capture zsh -f -i
zpty -w capture "PROMPT= RPROMPT=; fpath=(${(q)folder} \$fpath)"
zpty -w capture 'autoload -Uz compinit && compinit -u -D; unsetopt beep; bindkey "^I" complete-word'
zpty -w capture 'zstyle ":completion:*" list-prompt ""; zstyle ":completion:*" select-prompt ""'
# Every match, with its description where one is given, goes to the
# terminal between two markers.
zpty -w capture 'compadd() {
    if [[ ${(j: :)@[1,(i)(-|--)]} == *-[OAD]* ]]; then builtin compadd "$@"; return; fi
    local -a hits; builtin compadd -A hits "$@"; builtin compadd "$@"
    local hit; for hit in $hits; do print -r -- "MATCH:$hit"; done
}'
# The markers are split in the commands, so that their echo holds neither.
# zsh empties both lists after each completion: each function puts itself back.
zpty -w capture 'row=0; began() { print -r -- "BEG""IN<$row>"; compprefuncs+=( began ) }'
zpty -w capture 'ended() { print -r -- "EN""DED<$row>"; comppostfuncs+=( ended ) }'
zpty -w capture 'compprefuncs=( began ); comppostfuncs=( ended )'

# matches LINE: sets reply to the matches that TAB at the end of LINE offers.
integer row=0
matches() {
    local line=$1 out= chunk i
    (( ++row ))
    zpty -w capture "row=$row"
    zpty -n -w capture "$line"$'\t'
    for i in {1..250}; do  # five seconds at the most
        if zpty -r -t capture chunk; then out+=$chunk; else sleep 0.02; fi
        [[ $out == *"ENDED<$row>"* ]] && break
    done
    zpty -n -w capture $'\x15'
    out=${out//$'\r'/}
    out=${out#*"BEGIN<$row>"}
    out=${out%%"ENDED<$row>"*}
    reply=( ${${(M)${(f)out}:#MATCH:*}#MATCH:} )
}

failures=0
# The shared table: values alone after NAME=, and NAME= as NAME.
local line want last got hit
local -a hits
while IFS='|' read -r line want; do
  [[ -z $line || $line == '#'* ]] && continue
  last=${line##* }
  hits=()
  matches $line
  for hit in $reply; do
    [[ $last == *=* ]] && hit=${hit#*=}
    hits+=(${hit%=})
  done
  got=${(j: :)${(ou)hits}}
  if [[ $got != $want ]]; then
    print -r -- "$line<TAB>: got [$got], expected [$want]"
    failures=1
  fi
done < <(bash ${0:h}/completion_rows.sh $daylist)
zpty -d capture
(( failures == 0 )) && print "zsh completes daylist as expected"
(( failures == 0 )) || print "(an option added to the table? bash tools/gen-completions.sh writes completion/ anew)"
exit $failures
