// SPDX-License-Identifier: MIT
// Writes the option table, a line an option, for tools/gen-completions.sh:
// the name, the kind, the default, the values completions offer (a
// boolean's spellings false and true) and the help, apart by tabs.
#include <cstdio>
#include <string_view>

#include "options.h"

namespace {

std::string_view kindName(OptionKind kind)
{
    switch (kind) {
    case OptionKind::integer: return "integer";
    case OptionKind::text: return "text";
    case OptionKind::boolean: return "boolean";
    }
    return "";
}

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
        written = written && writeField(spec.name, '\t') && writeField(kindName(spec.kind), '\t') &&
                  writeField(spec.defaultText, '\t') &&
                  writeField(spec.kind == OptionKind::boolean ? "false true" : spec.values, '\t') &&
                  writeField(spec.help, '\n');
    }
    return written && std::fflush(stdout) == 0 ? 0 : 1;
}
