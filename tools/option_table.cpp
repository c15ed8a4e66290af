// SPDX-License-Identifier: MIT
// Writes the option table, a line an option, for tools/gen-completions.sh:
// the name, the kind, the default, the values completions offer (a
// boolean's spellings false and true) and the help, apart by tabs.
#include <cstdio>
#include <string_view>

#include "options.h"

namespace {

bool writeField(std::string_view text, char end)
{
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
           std::fputc(end, stdout) != EOF;
}

}  // namespace

int main()
{
    bool written = true;
    for (const OptionSpec& spec : optionTable) {
        const bool boolean = spec.kind == OptionKind::boolean;
        std::string_view kind = boolean ? "boolean" : "text";
        if (spec.kind == OptionKind::integer) kind = "integer";
        written = written && writeField(spec.name, '\t') && writeField(kind, '\t') &&
                  writeField(spec.defaultText, '\t') &&
                  writeField(boolean ? "false true" : spec.values, '\t') &&
                  writeField(spec.help, '\n');
    }
    return written && std::fflush(stdout) == 0 ? 0 : 1;
}
