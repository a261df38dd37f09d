/*
 * Keeps flags as integers in the preferences store, parses colour strings and edits the colour of
 * graphics. A colour string goes to the hex parser or to the name table depending on its first
 * character, and both paths build the result through FromRgba from one packed 32-bit value. The
 * component helpers first cast to Graphic and log when that fails; the brightness pair then goes
 * through ToHsv and FromHsv.
 */
#include "settings/PelmorUtility.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>
#include <ranges>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Graphic.h"
#include "settings/ColorHsv.h"

void PelmorUtility::SetPlayerPrefBool(std::string_view key, bool state) {
    engine::Preferences::Shared().SetInt(key, state ? 1 : 0);
}

bool PelmorUtility::GetPlayerPrefBool(std::string_view key) { return engine::Preferences::Shared().GetInt(key) == 1; }

namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};

// The HTML colour names designers reach for; values as the web defines them.
constexpr std::array kNamedColors{
    NamedColor{"red", 0xFF0000},      NamedColor{"cyan", 0x00FFFF},      NamedColor{"blue", 0x0000FF},
    NamedColor{"darkblue", 0x00008B}, NamedColor{"lightblue", 0xADD8E6}, NamedColor{"purple", 0x800080},
    NamedColor{"yellow", 0xFFFF00},   NamedColor{"lime", 0x00FF00},      NamedColor{"fuchsia", 0xFF00FF},
    NamedColor{"white", 0xFFFFFF},    NamedColor{"silver", 0xC0C0C0},    NamedColor{"grey", 0x808080},
    NamedColor{"gray", 0x808080},     NamedColor{"black", 0x000000},     NamedColor{"orange", 0xFFA500},
    NamedColor{"brown", 0xA52A2A},    NamedColor{"maroon", 0x800000},    NamedColor{"green", 0x008000},
    NamedColor{"olive", 0x808000},    NamedColor{"navy", 0x000080},      NamedColor{"teal", 0x008080},
    NamedColor{"aqua", 0x00FFFF},     NamedColor{"magenta", 0xFF00FF},
};

float Channel(std::uint32_t byte) { return static_cast<float>(byte) / 255.0f; }

// Takes the bytes packed as 0xRRGGBBAA, red highest, and scales each to 0..1.
engine::Color FromRgba(std::uint32_t rgba) {
    return {Channel((rgba >> 24) & 0xFF), Channel((rgba >> 16) & 0xFF), Channel((rgba >> 8) & 0xFF),
            Channel(rgba & 0xFF)};
}

// The lengths must match too, so "dark" does not match "darkblue". The casts matter because
// tolower is undefined for negative char values.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// The table holds no alpha, so a match is shifted up a byte and made opaque: red 0xFF0000 becomes
// 0xFF0000FF.
std::optional<engine::Color> ParseNamed(std::string_view text) {
    for (const NamedColor& named : kNamedColors)
        if (SameIgnoringCase(named.name, text)) return FromRgba(named.rgb << 8 | 0xFF);
    return std::nullopt;
}

std::optional<engine::Color> ParseHex(std::string_view digits) {
    // from_chars stops at the first character it cannot use and still reports success, so "12G"
    // would pass as 0x12 without this check on the whole string.
    if (!std::ranges::all_of(digits, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }))
        return std::nullopt;
    std::uint32_t value = 0;
    // Eight digits fill the 32 bits. A longer number that overflows fails here, while one padded
    // with leading zeros parses and is turned away by the length switch.
    if (digits.empty() || std::from_chars(digits.data(), digits.data() + digits.size(), value, 16).ec != std::errc{})
        return std::nullopt;
    // The length has to choose the layout, since the number alone is ambiguous: "#0F0" and
    // "#0000F0" both parse to 0xF0, yet one is green and the other blue.
    switch (digits.size()) {
        case 3:  // #RGB: each digit doubled
        case 4: {  // #RGBA
            std::uint32_t rgba = 0;
            const int count = static_cast<int>(digits.size());
            for (int i = 0; i < count; ++i) {
                // Takes the digits from the left: for "#F80" the shifts are 8, 4 and 0, giving F,
                // 8 and 0.
                const std::uint32_t nibble = (value >> (4 * (count - 1 - i))) & 0xF;
                // Multiplying by 0x11 repeats the digit, 0x8 becoming 0x88, so "#F80" builds up to
                // 0xFF8800.
                rgba = rgba << 8 | (nibble * 0x11);
            }
            // Three digits leave the alpha byte to be added; with four, the last digit has already
            // filled it.
            return FromRgba(count == 3 ? (rgba << 8 | 0xFF) : rgba);
        }
        case 6: return FromRgba(value << 8 | 0xFF);
        case 8: return FromRgba(value);
        default: return std::nullopt;
    }
}

}  // namespace

// The leading '#' alone decides the parser, so "FF0000" is looked up as a name and "#red" is read
// as hex; both fail and end in the warning.
engine::Color PelmorUtility::SetHexColor(std::string_view hexColor) {
    const std::optional<engine::Color> parsed =
        hexColor.starts_with('#') ? ParseHex(hexColor.substr(1)) : ParseNamed(hexColor);
    if (parsed) return *parsed;
    engine::Log::Warning("colour: \"" + std::string(hexColor) + "\" is not an HTML colour, using transparent black");
    return engine::Color::Clear();
}

namespace {

std::string TypeNameOf(const engine::Component* component) { return component ? component->TypeName() : "null"; }

// The messages name the component's type so a wrongly wired screen is easy to find.
std::string NoColorMessage(std::string_view action, const engine::Component* component) {
    return std::string(action) + " obect of type " + TypeNameOf(component) + " because it does not have the attribute color!";
}

// The cast gives null for a null component as well as for one that is not a Graphic, so callers
// need just one test.
engine::Graphic* ColoredOrNull(engine::Component* component) { return dynamic_cast<engine::Graphic*>(component); }

}  // namespace

void PelmorUtility::SetAlpha(engine::Component* component, float alpha) {
    engine::Graphic* graphic = ColoredOrNull(component);
    if (!graphic) {
        engine::Log::Warning(NoColorMessage("Can't set alpha to", component));
        return;
    }
    graphic->SetColor(graphic->color().WithAlpha(alpha));
}

float PelmorUtility::GetBrightness(const engine::Component* component) {
    const auto* graphic = dynamic_cast<const engine::Graphic*>(component);
    if (!graphic) {
        engine::Log::Error(NoColorMessage("Can't get Brightness of", component));
        // A colour with no negative channels cannot have this brightness, so callers can tell the
        // failure apart.
        return -1;
    }
    return ToHsv(graphic->color()).v;
}

void PelmorUtility::SetBrightness(engine::Component* component, float brightness) {
    engine::Graphic* graphic = ColoredOrNull(component);
    if (!graphic) {
        engine::Log::Warning(NoColorMessage("Can't set Brightness to", component));
        return;
    }
    // Black and greys carry no hue: raising black to 1 gives white, and a colour once set to
    // brightness 0 cannot get its hue back from here. FromHsv also makes the graphic opaque, so a
    // wanted alpha has to be set after the brightness.
    Hsv hsv = ToHsv(graphic->color());
    hsv.v = brightness;
    graphic->SetColor(FromHsv(hsv));
}
