#include "puzzle/LetterText.h"

#include <gtest/gtest.h>

namespace {

TEST(LetterText, UpperCase) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"casa", "CASA"},      {"CASA", "CASA"},   {"MiXeD1-z", "MIXED1-Z"}, {"città", "CITTÀ"},
        {"perché", "PERCHÉ"},  {"ÿ", "Ÿ"},         {"łódź", "ŁÓDŹ"},         {"straße", "STRAßE"},
        {"σοφία", "ΣΟΦΊΑ"},    {"дом", "ДОМ"},     {"", ""},                 {"😀a", "😀A"},
    };
    for (const Case& c : cases) EXPECT_EQ(LetterText::ToUpper(c.in), c.out) << c.in;
}

TEST(LetterText, LengthCountsSixteenBitUnits) {
    EXPECT_EQ(LetterText::Length16("HELLO"), 5u);
    EXPECT_EQ(LetterText::Length16("CITTÀ"), 5u);  // 6 bytes, 5 letters
    EXPECT_EQ(LetterText::Length16("A😀"), 3u);    // outside the basic plane: two units
    EXPECT_EQ(LetterText::Length16(""), 0u);
}

TEST(LetterText, Utf16RoundTripAndMalformedInput) {
    for (const char* text : {"WORD", "CITTÀ", "Ж😀x"}) {
        const std::u16string units = LetterText::ToUtf16(text);
        EXPECT_EQ(units.size(), LetterText::Length16(text));
        EXPECT_EQ(LetterText::ToUtf8(units), text);
    }
    EXPECT_EQ(LetterText::ToUtf16("A\xC3"), std::u16string(u"A\uFFFD"));  // truncated sequence
    EXPECT_EQ(LetterText::ToUtf16("\xFF" "B"), std::u16string(u"\uFFFDB"));
    EXPECT_EQ(LetterText::ToUtf8(std::u16string(1, char16_t(0xD800))), "\uFFFD");  // lone surrogate
    EXPECT_EQ(LetterText::ToUtf8(u'A'), "A");
}

}  // namespace
