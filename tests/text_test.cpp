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
    EXPECT_EQ(text.view(), expected);
}

TEST(Text, MovesItsBytesAndLeavesTheSourceEmpty)
{
    Text source("quoted value");
    Text moved(std::move(source));
    EXPECT_EQ(moved.view(), "quoted value");
    EXPECT_TRUE(
        source.view().empty());  // NOLINT(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    Text assigned("old");
    assigned = std::move(moved);
    EXPECT_EQ(assigned.view(), "quoted value");
    assigned += "!";
    EXPECT_EQ(assigned.view(), "quoted value!");
}

// A text's own bytes appended to it, across a move of its block and within it.
TEST(Text, AppendsItsOwnBytes)
{
    std::string expected(64, 'a');
    Text text(expected);
    text += text.view();
    expected += expected;
    EXPECT_EQ(text.view(), expected);
    text += "b";
    text += text.view().substr(0, 10);
    expected += "b" + expected.substr(0, 10);
    EXPECT_EQ(text.view(), expected);
}

}  // namespace
