/*
 * Converts text between UTF-8 and 16-bit units, and upper-cases or classifies single units. Both
 * ToUtf16 and Length16 rely on the same decoder, so a length always matches the converted text.
 * Malformed input never fails: it turns into U+FFFD and conversion goes on. Case and letter rules
 * are fixed ranges, independent of the system locale.
 */
#include "puzzle/LetterText.h"

#include <cstdint>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point starting at text[i] and advances i; invalid input
// consumes one byte and yields U+FFFD.
char32_t DecodeUtf8(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    // The lead byte's high bits give the number of following bytes, and minimum is the smallest
    // code point that needs that length. A stray continuation byte matches none of the patterns.
    if ((lead & 0xE0) == 0xC0) { extra = 1; cp = lead & 0x1F; minimum = 0x80; }
    else if ((lead & 0xF0) == 0xE0) { extra = 2; cp = lead & 0x0F; minimum = 0x800; }
    else if ((lead & 0xF8) == 0xF0) { extra = 3; cp = lead & 0x07; minimum = 0x10000; }
    else return kReplacement;
    // On this and the later failures i stays just past the lead byte, so the rest is decoded anew:
    // a truncated E2 82 gives two U+FFFD.
    if (i + static_cast<std::size_t>(extra) > text.size()) return kReplacement;
    for (int k = 0; k < extra; ++k) {
        const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80) return kReplacement;
        // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC, the euro
        // sign.
        cp = (cp << 6) | (next & 0x3F);
    }
    // Rejects overlong forms, such as C0 80 for 0, values beyond Unicode's end, and surrogates,
    // which UTF-8 may not encode.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
    i += static_cast<std::size_t>(extra);
    return cp;
}

void EncodeUtf8(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace

std::u16string LetterText::ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input, since no byte yields more than one unit: four bytes make at most a
    // pair.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = DecodeUtf8(utf8, i);
        if (cp < 0x10000) {
            out += static_cast<char16_t>(cp);
        } else {
            // U+1F600 leaves 0xF600; its upper ten bits give 0xD83D and its lower ten 0xDE00.
            const char32_t v = cp - 0x10000;
            out += static_cast<char16_t>(0xD800 + (v >> 10));
            out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        }
    }
    return out;
}

std::string LetterText::ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t u = utf16[i];
        // A high surrogate counts only with a low one right after it; either one alone becomes
        // U+FFFD below.
        if (IsHighSurrogate(u) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1])) {
            EncodeUtf8(0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(utf16[i + 1]) - 0xDC00), out);
            // Steps over the low half, which has been used already.
            ++i;
        } else if (IsHighSurrogate(u) || IsLowSurrogate(u)) {
            EncodeUtf8(kReplacement, out);
        } else {
            EncodeUtf8(u, out);
        }
    }
    return out;
}

std::string LetterText::ToUtf8(char16_t letter) { return ToUtf8(std::u16string_view(&letter, 1)); }

std::size_t LetterText::Length16(std::string_view utf8) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < utf8.size();) units += DecodeUtf8(utf8, i) < 0x10000 ? 1 : 2;
    return units;
}

// Maps one unit to one unit, so a word keeps its length. A letter without a single-unit capital
// here, such as ß, comes back unchanged.
char16_t LetterText::ToUpper(char16_t c) {
    auto minus = [c](int delta) { return static_cast<char16_t>(c - delta); };
    if (c >= u'a' && c <= u'z') return minus(32);
    if (c < 0xB5) return c;
    if (c == 0xB5) return 0x39C;                                   // micro sign -> Greek Mu
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return minus(32);     // à..þ except ÷
    if (c == 0xFF) return 0x178;                                   // ÿ
    if (c >= 0x100 && c <= 0x17F) {                                // Latin Extended-A
        if (c == 0x131) return u'I';                               // dotless i
        if (c == 0x17F) return u'S';                               // long s
        // These have no capital one step below them, or are capitals already.
        if (c == 0x138 || c == 0x149 || c == 0x178 || c == 0x130) return c;
        // Capitals and small letters alternate, but which is odd changes within the block: 0x101
        // becomes 0x100, while 0x13A becomes 0x139.
        const bool oddIsLower = (c < 0x138) || (c >= 0x14A && c <= 0x177);
        if (oddIsLower) return (c & 1) ? minus(1) : c;
        return (c & 1) ? c : minus(1);                             // 0139..0148, 0179..017E
    }
    // Final sigma is left out because 32 less would be 0x3A2, an unassigned code.
    if (c >= 0x3B1 && c <= 0x3CB && c != 0x3C2) return minus(32);  // Greek
    if (c == 0x3C2) return 0x3A3;                                  // final sigma
    if (c == 0x3AC) return 0x386;
    if (c >= 0x3AD && c <= 0x3AF) return minus(37);
    if (c == 0x3CC) return 0x38C;
    if (c >= 0x3CD && c <= 0x3CE) return minus(63);
    if (c >= 0x430 && c <= 0x44F) return minus(32);                // Cyrillic
    if (c >= 0x450 && c <= 0x45F) return minus(80);
    return c;
}

// Surrogates are not letters, so a character stored as a pair fails on both halves.
bool LetterText::IsLetter(char16_t c) {
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) return true;
    if (c >= 0xC0 && c <= 0xFF) return c != 0xD7 && c != 0xF7;  // Latin-1 letters, not the signs
    if (c >= 0x100 && c <= 0x17F) return true;                  // Latin Extended-A
    // The exclusions are a punctuation mark, 0x387, and three unassigned codes.
    if (c == 0x386 || (c >= 0x388 && c <= 0x3CE))               // Greek, with its accented vowels
        return c != 0x387 && c != 0x38B && c != 0x38D && c != 0x3A2;
    return c >= 0x400 && c <= 0x45F;                            // basic Cyrillic
}

std::string LetterText::ToUpper(std::string_view utf8) {
    bool ascii = true;
    for (char ch : utf8) ascii = ascii && static_cast<unsigned char>(ch) < 0x80;
    // Pure ASCII needs no conversion, and the result is the same as on the longer route.
    if (ascii) {
        std::string out(utf8);
        for (char& ch : out)
            if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 32);
        return out;
    }
    std::u16string units = ToUtf16(utf8);
    for (char16_t& u : units) u = ToUpper(u);
    return ToUtf8(units);
}
