/*
 * Checks the small string helpers behind the texts: filling in and finding placeholders in braces,
 * turning backslash-n into line breaks and removing double quotes. Each test passes literals and
 * compares the returned value, so no state is shared.
 */
#include "locale/TextFormatting.h"

#include <gtest/gtest.h>

namespace {

// Every occurrence is replaced, and an unknown placeholder leaves the text alone. An empty
// placeholder must change nothing, although an empty string matches at every position.
TEST(TextFormatting, ReplacesPlaceholders) {
    struct Case {
        const char* text;
        const char* placeholder;
        const char* value;
        const char* expected;
    };
    const Case cases[] = {
        {"Unlock for {coin} coins", "{coin}", "150", "Unlock for 150 coins"},
        {"{coin} + {coin}", "{coin}", "5", "5 + 5"},
        {"No placeholder", "{coin}", "5", "No placeholder"},
        {"Complete {liv} levels", "{coin}", "5", "Complete {liv} levels"},
        {"{url}", "{url}", "", ""},
        {"a", "", "x", "a"},
    };
    for (const Case& c : cases) EXPECT_EQ(ReplacePlaceholder(c.text, c.placeholder, c.value), c.expected) << c.text;
}

TEST(TextFormatting, FindsPlaceholdersInReadingOrder) {
    EXPECT_EQ(FindPlaceholders("Play {liv} levels for {coin} coins"), (std::vector<std::string>{"{liv}", "{coin}"}));
    EXPECT_EQ(FindPlaceholders("{0} {1}"), (std::vector<std::string>{"{0}", "{1}"}));
    EXPECT_TRUE(FindPlaceholders("{} {not closed { spaced name}").empty());
    // The innermost pair of braces counts, so the outer pair is left out of the result.
    EXPECT_EQ(FindPlaceholders("{{url}}"), (std::vector<std::string>{"{url}"}));
}

TEST(TextFormatting, ExpandsLineBreaksAndDropsQuotes) {
    EXPECT_EQ(ExpandLineBreaks("one\\ntwo\\n\\nthree"), "one\ntwo\n\nthree");
    // A backslash before any letter but n stays.
    EXPECT_EQ(ExpandLineBreaks("back\\slash"), "back\\slash");
    EXPECT_EQ(RemoveDoubleQuotes("\"a\" \"\"b"), "a b");
}

}  // namespace
