// SPDX-License-Identifier: MIT
#include "text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// Long texts grow past every doubling with their bytes intact, the NUL
// byte among them.
TEST(Text, KeepsEveryByteAcrossGrowth)
{
    std::string expected;
    Text text;
    for (int i = 0; i < 5000; ++i) {
        const std::string part(static_cast<std::size_t>(i % 7), static_cast<char>(i % 256));
        text += part;
        expected += part;
    }
    text += '\0';
    expected += '\0';
    EXPECT_TRUE(text.complete());
    EXPECT_EQ(text.view(), expected);
}

TEST(Text, MovesItsBytesAndLeavesTheSourceEmpty)
{
    Text source("quoted value");
    Text moved(std::move(source));
    EXPECT_EQ(moved.view(), "quoted value");
    EXPECT_TRUE(source.view().empty());  // NOLINT(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    Text assigned("old");
    assigned = std::move(moved);
    EXPECT_EQ(assigned.view(), "quoted value");
    assigned += "!";
    EXPECT_EQ(assigned.view(), "quoted value!");
}

}  // namespace
