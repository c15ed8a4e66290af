# SPDX-License-Identifier: MIT
# fish completion for daylist: the options with one or two hyphens, their
# descriptions, and the values of -lang and -week-headings. Nothing is offered
# once "--" or the first operand has ended the options: daylist reads no further.

function __daylist_options_ended
    set -l words (commandline -opc)
    set -e words[1]
    set -l value_next 0
    for word in $words
        if test $value_next = 1
            set value_next 0
            continue
        end
        switch $word
            case -n --n -lang --lang
                set value_next 1
            case --
                return 0
            case '-?*'
            case '*'
                return 0
        end
    end
    return 1
end

set -l open 'not __daylist_options_ended'
# daylist reads no file names; a redirection still completes them.
complete -c daylist -f
complete -c daylist -n $open -o n -l n -x -d 'days to print (default 30)'
complete -c daylist -n $open -o lang -l lang -x -d 'language for weekdays (default en)' \
    -a '(printf "%s\t%s\n" en "English, Sun to Sat" fi "Finnish, su to la")'
complete -c daylist -n $open -o week-headings -l week-headings -d 'print headings for each week (default true)'
complete -c daylist -n $open -o help -l help -d 'write the usage text and exit'
complete -c daylist -n "$open; and string match -qr -- '^--?week-headings=' (commandline -ct)" \
    -a '(string replace -r -- "=.*" "" (commandline -ct))=(printf "%s\t%s\n" true "headings on" false "headings off")'
