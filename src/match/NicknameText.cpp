/*
 * Filters and judges nicknames by code point rather than by byte. Clean and Judge share one UTF-8
 * walker, which passes over malformed bytes without reporting them. Judge does not clean its
 * input, so the two are independent steps.
 */
#include "match/NicknameText.h"

#include <cstdint>

#include "engine/ui/InputField.h"

namespace NicknameText {
namespace {

// The length of the UTF-8 sequence starting at `lead`, or 0 when it is not a lead byte.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII; leads
    // above 0xF4 would pass U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool IsControl(std::uint32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

bool IsBlank(std::uint32_t codePoint) {
    return codePoint == ' ' || codePoint == 0xA0 || codePoint == 0x3000 || (codePoint >= 0x2000 && codePoint <= 0x200B);
}

// Walks the well-formed sequences of `text`, handing each code point and its bytes.
template <class Visit>
void ForEachCodePoint(std::string_view text, Visit visit) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t n = SequenceLength(lead);
        if (n == 0 || i + n > text.size()) {
            // Moves on by one byte only, so a valid sequence right after a broken one is still
            // found.
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits: 0x1F for 2 bytes, 0x0F for 3, 0x07 for 4. E2 82
        // AC goes from 0x2 to 0x82 to 0x20AC.
        std::uint32_t codePoint = n == 1 ? lead : lead & (0xFFu >> (n + 1));
        bool wellFormed = true;
        for (std::size_t k = 1; k < n; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) wellFormed = false;
            codePoint = (codePoint << 6) | (next & 0x3Fu);
        }
        // Refuses overlong forms, surrogates and values past U+10FFFF. Two-byte forms need no
        // check, as their leads start at 0xC2.
        if (!wellFormed || (n == 3 && (codePoint < 0x800 || (codePoint >= 0xD800 && codePoint <= 0xDFFF))) ||
            (n == 4 && (codePoint < 0x10000 || codePoint > 0x10FFFF))) {
            ++i;
            continue;
        }
        visit(codePoint, text.substr(i, n));
        i += n;
    }
}

}  // namespace

std::string Clean(std::string_view typed) {
    std::string out;
    std::size_t kept = 0;
    ForEachCodePoint(typed, [&](std::uint32_t codePoint, std::string_view bytes) {
        // Dropped control characters do not use up the limit.
        if (kept >= kMaxNumberOfcharacters || IsControl(codePoint)) return;
        out.append(bytes);
        ++kept;
    });
    return out;
}

Verdict Judge(std::string_view text) {
    const std::size_t n = engine::Utf8Length(text);
    if (n > kMaxNumberOfcharacters) return Verdict::TooLong;
    bool blank = true;
    ForEachCodePoint(text, [&](std::uint32_t codePoint, std::string_view) {
        if (!IsBlank(codePoint) && !IsControl(codePoint)) blank = false;
    });
    // Thirteen spaces are blank and so Empty, as is "Bob" with its three letters.
    if (blank || n < kMinNumberOfcharacters) return Verdict::Empty;
    return Verdict::Accepted;
}

}  // namespace NicknameText
