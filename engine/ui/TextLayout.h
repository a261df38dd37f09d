#pragma once
// Lays out a label's text in canvas units: rich-text tags, word wrapping,
// alignment, and font fallback per run (icons from the icon font, emoji from
// the colour-emoji font, everything else from the label's font).
//
// Rich text: <b>..</b> and <color=#RRGGBB>..</color> (also #RRGGBBAA);
// anything else that looks like a tag is shown as it stands.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct TextSettings {
    std::string font = "Quicksand";
    int fontSize = 40;
    bool bold = false;
    bool richText = true;
    bool wrap = true;
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Vec2 box{0, 0};  // width and height available
    bool operator==(const TextSettings&) const = default;
};

struct TextRun {
    std::string text;
    std::string font;
    bool bold = false;
    bool emoji = false;
    std::optional<Color> color;  // from a <color> tag
    Vec2 position;               // top-left, from the box's top-left, y down
    Vec2 size;
};

struct TextLayout {
    std::vector<TextRun> runs;
    int lineCount = 0;
    float width = 0;   // widest line
    float height = 0;  // all lines
};

struct RichSpan {
    std::string text;
    std::optional<Color> color;
    bool bold = false;
};

// Splits rich text into spans; plain text when `rich` is false.
std::vector<RichSpan> ParseRichText(std::string_view text, bool rich, bool bold);
// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view hex);
// The text without its tags.
std::string StripRichText(std::string_view text);

TextLayout LayoutText(std::string_view text, const TextSettings& settings);

}  // namespace engine
