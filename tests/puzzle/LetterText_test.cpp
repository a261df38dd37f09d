/*
 * Checks upper-casing, length, conversion between UTF-8 and UTF-16, and which 16-bit units count
 * as letters. Words come in as UTF-8, but length and the letter test work on 16-bit units, so
 * bytes, units and visible characters can all differ in number. Malformed input turns into U+FFFD
 * instead of stopping the conversion.
 */
#include "puzzle/LetterText.h"

#include <gtest/gtest.h>

namespace {

TEST(LetterText, UpperCase) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Mapping is one character to one: "straße" keeps its ß, since SS would make the word longer.
    // Characters without an upper case, such as the emoji, pass through unchanged.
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
        // "Ж😀x" becomes four units, 1 + 2 + 1, and the middle pair has to be joined again on the
        // way back.
        const std::u16string units = LetterText::ToUtf16(text);
        EXPECT_EQ(units.size(), LetterText::Length16(text));
        EXPECT_EQ(LetterText::ToUtf8(units), text);
    }
    EXPECT_EQ(LetterText::ToUtf16("A\xC3"), std::u16string(u"A\uFFFD"));  // truncated sequence
    // 0xFF cannot occur in UTF-8, so it is replaced alone and decoding goes on with B. The literal
    // is split because B would otherwise be read as another hex digit of the escape.
    EXPECT_EQ(LetterText::ToUtf16("\xFF" "B"), std::u16string(u"\uFFFDB"));
    EXPECT_EQ(LetterText::ToUtf8(std::u16string(1, char16_t(0xD800))), "\uFFFD");  // lone surrogate
    EXPECT_EQ(LetterText::ToUtf8(u'A'), "A");
}

TEST(LetterText, LettersOfTheTable) {
    // Many of the false entries sit right beside or inside letter ranges: '@' and '[' border A to
    // Z, and U+00D7 and U+00F7 are the multiplication and division signs among the accented Latin
    // letters.
    const struct {
        char16_t unit;
        bool letter;
    } cases[] = {
        {u'A', true},    {u'Z', true},   {u'q', true},    {u'\u00C0', true}, {u'\u00FF', true}, {u'\u0141', true},
        {u'\u0391', true}, {u'\u03C9', true}, {u'\u0416', true}, {u'\u045F', true},
        {0, false},      {u' ', false},  {u'0', false},   {u'9', false},   {u'-', false},   {u'@', false},
        {u'[', false},   {u'`', false},  {u'\n', false},  {u'\u00D7', false}, {u'\u00F7', false},
        {u'\u00BF', false}, {u'\u0387', false}, {u'\u03A2', false}, {u'\u2014', false}, {u'\uFFFD', false},
        {char16_t(0xD83D), false},
    };
    for (const auto& c : cases) EXPECT_EQ(LetterText::IsLetter(c.unit), c.letter) << std::hex << int(c.unit);
}

}  // namespace
