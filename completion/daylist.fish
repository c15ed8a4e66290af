# SPDX-License-Identifier: MIT
# fish completion for daylist: the options with one or two hyphens, their
# descriptions, and the values of the options that have them. Nothing is offered
# once "--" or the first operand has ended the options: daylist reads no further.

# What the word at the cursor is, with the words before it read as daylist
# reads them: "value" right after an option that takes one, whatever the
# word holds;
# "ended" once "--" or an operand (a lone "-" among them) has ended the
# options; "option" otherwise.
function __daylist_position
    set -l words (commandline -opc)
    set -e words[1]
    set -l value_next 0
    for word in $words
        if test $value_next = 1
            set value_next 0
            continue
        end
        if __daylist_takes_value $word
            set value_next 1
            continue
        end
        switch $word
            case --
                echo ended
                return
            case '-*'
                # Every other option word, but a lone "-", an operand. No "?"
                # in the pattern: fish 4 takes it literally.
                if test $word = -
                    echo ended
                    return
                end
            case '*'
                echo ended
                return
        end
    end
    if test $value_next = 1
        echo value
    else
        echo option
    end
end

# daylist reads no file names; a redirection still completes them. fish
# completes the values after NAME= from an option's own entry.
complete -c daylist -f
# The option table, as tools/gen-completions.sh writes it from options.h:
function __daylist_takes_value
    contains -- $argv[1] -n --n -lang --lang
end
complete -c daylist -n 'test (__daylist_position) = option' -o n -l n -x -d 'days to print (default 30)'
complete -c daylist -n 'test (__daylist_position) = option' -o lang -l lang -x -d 'language for weekdays (fi or en) (default en)' -a 'en fi'
complete -c daylist -n 'test (__daylist_position) = value; and string match -qr -- "^--?lang\$" (commandline -opc)[-1]' -a 'en fi'
complete -c daylist -n 'test (__daylist_position) = option' -o week-headings -l week-headings -d 'print headings for each week (default true)'
complete -c daylist -n 'test (__daylist_position) = option; and string match -qr -- "^--?week-headings=" (commandline -ct)' -a '(string replace -r -- "=.*" "" (commandline -ct))=(string split " " "false true")'
complete -c daylist -n 'test (__daylist_position) = option' -o h -l h -d 'write the usage text and exit'
complete -c daylist -n 'test (__daylist_position) = option' -o help -l help -d 'write the usage text and exit'
# The end of the option table.
