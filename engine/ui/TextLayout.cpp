/*
 * Turns a label's text into positioned runs that each have one font and one style. ParseRichText
 * resolves the tags into spans, Split cuts those into words, spaces and line breaks with a font
 * chosen per code point, and LayoutText wraps the pieces into lines, joins neighbours of one style
 * and aligns the result in the box. Wrapping and placing both measure through the shared font
 * library at the same size. The only state kept between calls is in that library.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cstdint>

#include "engine/render/Fonts.h"

namespace engine {
namespace {

// Reads the code point at i, which must be inside s, and moves i past it. It advances by at least
// one byte even on broken input, so a caller's loop ends. Bytes C3 A9 give one extra byte: 3
// shifted left by 6, plus 0x29, is 0xE9.
std::uint32_t DecodeUtf8(std::string_view s, std::size_t& i) {
    const auto c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + extra >= s.size() + (extra == 0 ? 1 : 0)) {
        ++i;
        return 0xFFFD;  // broken byte: shown as a replacement, never read past the end
    }
    // The mask keeps the payload bits of the lead byte: five, four or three for one, two or three
    // extra bytes.
    std::uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto cc = static_cast<unsigned char>(s[i + k]);
        if ((cc >> 6) != 2) {
            // Stops at the byte that does not continue the sequence, so that byte is decoded next
            // as a start of its own.
            i += k;
            return 0xFFFD;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += extra + 1;
    return cp;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A stretch of text that is measured and moved as a unit. For a line break only the newline flag
// matters and the text stays empty.
struct Piece {
    std::string text;
    std::string font;
    bool bold = false;
    bool emoji = false;
    std::optional<Color> color;
    bool space = false;
    bool newline = false;
    bool SameStyle(const Piece& o) const { return font == o.font && bold == o.bold && emoji == o.emoji && color == o.color; }
};

// Pieces of one style, one font and one kind (word, spaces, line break).
std::vector<Piece> Split(const std::vector<RichSpan>& spans, const TextSettings& settings) {
    std::vector<Piece> out;
    for (const RichSpan& span : spans) {
        std::size_t i = 0;
        GlyphSource previous = GlyphSource::Text;
        while (i < span.text.size()) {
            const std::size_t begin = i;
            const std::uint32_t cp = DecodeUtf8(span.text, i);
            const std::string_view bytes(span.text.data() + begin, i - begin);
            Piece p;
            p.color = span.color;
            p.bold = span.bold;
            if (cp == '\n') {
                p.newline = true;
                out.push_back(p);
                continue;
            }
            GlyphSource source = ClassifyCodepoint(cp);
            // A modifier stays with the emoji before it, since a change of font would split the
            // sequence. Because previous is then Emoji again, several modifiers can follow one
            // another.
            if (IsEmojiModifier(cp) && previous == GlyphSource::Emoji) source = GlyphSource::Emoji;
            previous = source;
            p.space = cp == ' ' || cp == '\t';
            p.emoji = source == GlyphSource::Emoji;
            p.font = source == GlyphSource::Icon ? kIconFontFamily : p.emoji ? kEmojiFontFamily : settings.font;
            // Icons and emoji drop the bold flag, so bold and plain ones count as the same style
            // and can join.
            if (source != GlyphSource::Text) p.bold = false;
            // Spaces never join a word here, because wrapping breaks between them: "ab cd" becomes
            // "ab", " " and "cd".
            if (!out.empty() && !out.back().newline && out.back().space == p.space && out.back().SameStyle(p)) {
                out.back().text += bytes;
            } else {
                p.text = bytes;
                out.push_back(std::move(p));
            }
        }
    }
    return out;
}

float Width(const Piece& p, int size) { return FontLibrary::Shared().Measure(p.font, p.bold, size, p.text).x; }

}  // namespace

// Accepts exactly six or eight digits; one bad digit rejects the whole value. Without an alpha
// pair the alpha stays 1. "#FF8000" gives 1, 128 / 255 = 0.502 and 0.
std::optional<Color> ParseHexColor(std::string_view hex) {
    if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t k = 0; k * 2 + 1 < hex.size(); ++k) {
        const int hi = HexDigit(hex[1 + 2 * k]), lo = HexDigit(hex[2 + 2 * k]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[k] = (hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::vector<RichSpan> ParseRichText(std::string_view text, bool rich, bool bold) {
    std::vector<RichSpan> spans;
    // A stack of open colours. The empty bottom entry means no tag colour and is never popped, so
    // back() is valid even after a stray closing tag.
    std::vector<std::optional<Color>> colors{std::nullopt};
    int boldDepth = bold ? 1 : 0;
    std::string current;
    // Ends the current span in the style in force, so it has to run before a tag changes the
    // colour or the bold depth.
    auto flush = [&] {
        if (current.empty()) return;
        spans.push_back({current, colors.back(), boldDepth > 0});
        current.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (rich && text[i] == '<') {
            const std::size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(i + 1, close - i - 1);
                bool known = true;
                if (tag == "b") flush(), ++boldDepth;
                else if (tag == "/b") flush(), boldDepth = std::max(bold ? 1 : 0, boldDepth - 1);
                else if (tag.starts_with("color=")) {
                    std::string_view value = tag.substr(6);
                    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
                    if (auto c = ParseHexColor(value)) flush(), colors.push_back(*c);
                    else known = false;
                } else if (tag == "/color") {
                    flush();
                    if (colors.size() > 1) colors.pop_back();
                } else known = false;
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Also reached for an unknown or unclosed tag: only its '<' is taken as text, and scanning
        // resumes right after it.
        current += text[i++];
    }
    flush();
    return spans;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    for (const RichSpan& s : ParseRichText(text, true, false)) out += s.text;
    return out;
}

TextLayout LayoutText(std::string_view text, const TextSettings& settings) {
    TextLayout layout;
    const int size = std::max(1, settings.fontSize);
    FontLibrary& fonts = FontLibrary::Shared();
    const std::vector<Piece> pieces = Split(ParseRichText(text, settings.richText, settings.bold), settings);

    // Greedy word wrap: a word (the pieces between spaces) moves to the next line when it does not fit.
    std::vector<std::vector<Piece>> lines(1);
    float lineWidth = 0;
    std::size_t k = 0;
    while (k < pieces.size()) {
        const Piece& p = pieces[k];
        if (p.newline) {
            lines.emplace_back();
            lineWidth = 0;
            ++k;
            continue;
        }
        if (p.space) {
            lines.back().push_back(p);
            lineWidth += Width(p, size);
            ++k;
            continue;
        }
        // A word may span several pieces, such as a half-bold word or one with an icon in it, and
        // has to be measured whole before deciding where it goes.
        std::size_t end = k;
        float wordWidth = 0;
        while (end < pieces.size() && !pieces[end].space && !pieces[end].newline) wordWidth += Width(pieces[end++], size);
        const bool lineHasWord = std::any_of(lines.back().begin(), lines.back().end(), [](const Piece& q) { return !q.space; });
        // A line without a word takes the next one however wide it is, so an overlong word
        // overflows instead of leaving an empty line. The half unit absorbs rounding: in a box 100
        // wide, 100.4 still fits.
        if (settings.wrap && lineHasWord && lineWidth + wordWidth > settings.box.x + 0.5f) {
            while (!lines.back().empty() && lines.back().back().space) lines.back().pop_back();
            lines.emplace_back();
            lineWidth = 0;
        }
        for (; k < end; ++k) lines.back().push_back(pieces[k]);
        lineWidth += wordWidth;
    }

    const FontMetrics metrics = fonts.Metrics(settings.font, settings.bold, size);
    const float advance = metrics.lineSkip * settings.lineSpacing;
    // Relies on the order of TextAnchor, three columns to a row. MiddleRight is 5, so column 2 and
    // row 1: all the spare width goes to the left and half the spare height above.
    const int column = static_cast<int>(settings.alignment) % 3;
    const int row = static_cast<int>(settings.alignment) / 3;
    layout.lineCount = static_cast<int>(lines.size());
    // There is at least one line even for empty text, so the subtraction cannot wrap around. Three
    // lines with height 50 and advance 48 take 50 + 2 * 48 = 146.
    layout.height = metrics.height + advance * static_cast<float>(lines.size() - 1);
    const float top = (settings.box.y - layout.height) * (row * 0.5f);

    for (std::size_t l = 0; l < lines.size(); ++l) {
        // Adjacent pieces of one style become one run (measured whole, so kerning holds).
        std::vector<Piece> runs;
        for (const Piece& p : lines[l]) {
            if (!runs.empty() && runs.back().SameStyle(p)) {
                runs.back().text += p.text;
                // A joined run counts as space only if all its pieces are spaces.
                runs.back().space = runs.back().space && p.space;
            } else {
                runs.push_back(p);
            }
        }
        // A closing run of nothing but spaces would push right-aligned or centred text off its
        // place.
        if (settings.wrap && !runs.empty() && runs.back().space) runs.pop_back();
        float width = 0;
        std::vector<float> widths;
        for (const Piece& r : runs) widths.push_back(Width(r, size)), width += widths.back();
        layout.width = std::max(layout.width, width);
        float x = (settings.box.x - width) * (column * 0.5f);
        const float y = top + advance * static_cast<float>(l);
        for (std::size_t r = 0; r < runs.size(); ++r) {
            if (!runs[r].space || r + 1 < runs.size()) {
                TextRun run;
                run.text = runs[r].text;
                run.font = runs[r].font;
                run.bold = runs[r].bold;
                run.emoji = runs[r].emoji;
                run.color = runs[r].color;
                // Emoji are as tall as the font size and centred in the line: size 40 in a line of
                // 50 starts 5 lower.
                const float h = run.emoji ? size : metrics.height;
                run.position = {x, y + (metrics.height - h) * 0.5f};
                run.size = {widths[r], h};
                // Space runs draw nothing, but x still moves on by their width below.
                if (!runs[r].space) layout.runs.push_back(std::move(run));
            }
            x += widths[r];
        }
    }
    return layout;
}

}  // namespace engine
