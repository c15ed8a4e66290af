#!/bin/bash
# SPDX-License-Identifier: MIT
# The installed fish completion, loaded by fish from the vendor folder it is
# installed in, as `complete -C` shows it: option names with descriptions,
# the values of -lang and -week-headings=, and nothing after the options end.
# usage: completion_fish.sh PREFIX
set -uo pipefail
prefix=$1
failures=0

expect() {  # expect LINE MATCHES: the words fish offers at the end of LINE, sorted
    local got
    got=$(XDG_DATA_DIRS=$prefix/share HOME=$(mktemp -d) fish --no-config -c \
        "source $prefix/share/fish/vendor_completions.d/daylist.fish; complete -C '$1'" |
        cut -f 1 | sort | tr '\n' ' ')
    got=${got% }
    if [[ $got != "$2" ]]; then
        echo "$1<TAB>: got [$got], expected [$2]"
        failures=1
    fi
}

expect "daylist -la" "-lang"
expect "daylist --la" "--lang"
expect "daylist -lang " "en fi"
expect "daylist --lang=" "--lang=en --lang=fi"
expect "daylist -n 3 -w" "-week-headings"
expect "daylist -week-headings=" "-week-headings=false -week-headings=true"
expect "daylist -" "--help --lang --n --week-headings -help -lang -n -week-headings"
expect "daylist -n " ""
expect "daylist -- -" ""
expect "daylist 7 -" ""
expect "daylist -lang xx -w" "-week-headings"

# Each option comes with its description.
descriptions=$(fish --no-config -c "source $prefix/share/fish/vendor_completions.d/daylist.fish; complete -C 'daylist -'" |
    grep -c $'\t.')
[[ $descriptions == 8 ]] || { echo "options with a description: $descriptions of 8"; failures=1; }
[[ $failures == 0 ]] && echo "fish completes daylist as expected"
exit $failures
