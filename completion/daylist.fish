# SPDX-License-Identifier: MIT
# fish completion for daylist: the options with one or two hyphens, their
# descriptions, and the values of -lang and -week-headings. Nothing is offered
# once "--" or the first operand has ended the options: daylist reads no further.

# What the word at the cursor is, with the words before it read as daylist
# reads them: "value" right after -n or -lang, whatever the word holds;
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
        switch $word
            case -n --n -lang --lang
                set value_next 1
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

set -l open 'test (__daylist_position) = option'
set -l languages '(printf "%s\t%s\n" en "English, Sun to Sat" fi "Finnish, su to la")'
set -l booleans '(printf "%s\t%s\n" true "headings on" false "headings off")'
# daylist reads no file names; a redirection still completes them.
complete -c daylist -f
complete -c daylist -n $open -o n -l n -x -d 'days to print (default 30)'
# fish completes the values after -lang= itself; after -lang as a word of its
# own, the entry below offers them, since the word there is a value.
complete -c daylist -n $open -o lang -l lang -x -d 'language for weekdays (default en)' -a $languages
complete -c daylist -n $open -o week-headings -l week-headings -d 'print headings for each week (default true)'
complete -c daylist -n $open -o h -l h -d 'write the usage text and exit'
complete -c daylist -n $open -o help -l help -d 'write the usage text and exit'
complete -c daylist -n 'test (__daylist_position) = value; and string match -qr -- "^--?lang\$" (commandline -opc)[-1]' \
    -a $languages
complete -c daylist -n "$open; and string match -qr -- '^--?week-headings=' (commandline -ct)" \
    -a '(string replace -r -- "=.*" "" (commandline -ct))='$booleans
