#pragma once
// Letters of the table are 16-bit code units; word texts are kept as UTF-8 for
// display. These helpers move between the two and upper-case words, so that a
// selection spelled from the table compares exactly with a word's text.
#include <cstddef>
#include <string>
#include <string_view>

class LetterText {
public:
    LetterText() = delete;

    // Malformed UTF-8 bytes (and lone surrogates going the other way) become U+FFFD.
    static std::u16string ToUtf16(std::string_view utf8);
    static std::string ToUtf8(std::u16string_view utf16);
    static std::string ToUtf8(char16_t letter);

    // Length of the text counted in 16-bit code units (a letter outside the
    // basic plane counts twice), which is how stars and scores count letters.
    static std::size_t Length16(std::string_view utf8);

    // Culture-independent upper case for the alphabets a word list may use:
    // ASCII, Latin-1, Latin Extended-A, basic Greek and Cyrillic. Other code
    // units are returned unchanged.
    static char16_t ToUpper(char16_t letter);
    // A letter of those same alphabets, in either case: what a table cell may
    // hold. Digits, marks, blanks, controls and the empty code 0 are not.
    static bool IsLetter(char16_t letter);
    static std::string ToUpper(std::string_view utf8);
};
