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

void writeField(std::string_view text, char end)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc(end, stdout);
}

}  // namespace

int main()
{
    for (const OptionSpec& spec : optionTable) {
        writeField(spec.name, '\t');
        writeField(kindName(spec.kind), '\t');
        writeField(spec.defaultText, '\t');
        writeField(spec.kind == OptionKind::boolean ? "false true" : spec.values, '\t');
        writeField(spec.help, '\n');
    }
    return std::fflush(stdout) == 0 && std::ferror(stdout) == 0 ? 0 : 1;
}
