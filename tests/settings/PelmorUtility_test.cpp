/*
 * Checks the conversion of colour text to an engine colour from both sides. One table lists
 * accepted forms, hex digits after a hash or a colour name, and expects the right channels and a
 * silent log. The other lists rejected strings and expects the clear colour plus a logged message.
 * Both compare through one helper that prints the input, so a failing row can be told from its
 * neighbours.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "settings/PelmorUtility.h"
#include "support/LogCapture.h"

namespace {

struct ColorCase {
    const char* text;
    engine::Color expected;
};

// The channel byte 0x80 is 128 of 255, about 0.502, so 0.5 would fail the comparison.
constexpr float k80 = 128.0f / 255.0f;

void ExpectColor(const engine::Color& actual, const engine::Color& expected, const std::string& text) {
    EXPECT_FLOAT_EQ(actual.r, expected.r) << text;
    EXPECT_FLOAT_EQ(actual.g, expected.g) << text;
    EXPECT_FLOAT_EQ(actual.b, expected.b) << text;
    EXPECT_FLOAT_EQ(actual.a, expected.a) << text;
}

TEST(SetHexColor, ReadsTheHtmlForms) {
    // Short forms double each digit: the 8 of "#F80" becomes 0x88 and the c of "#f80c" becomes
    // alpha 0xCC. Without alpha digits the colour is opaque.
    const ColorCase cases[] = {
        {"#FF0000", {1, 0, 0, 1}},
        {"#00ff80", {0, 1, k80, 1}},
        {"#336699", {0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1}},
        {"#FF000080", {1, 0, 0, k80}},
        {"#00000000", {0, 0, 0, 0}},
        {"#F80", {1, 0x88 / 255.0f, 0, 1}},
        {"#f80c", {1, 0x88 / 255.0f, 0, 0xCC / 255.0f}},
        {"#fff", {1, 1, 1, 1}},
        {"red", {1, 0, 0, 1}},
        {"Cyan", {0, 1, 1, 1}},
        {"BLUE", {0, 0, 1, 1}},
        {"darkblue", {0, 0, 0x8B / 255.0f, 1}},
        {"lightblue", {0xAD / 255.0f, 0xD8 / 255.0f, 0xE6 / 255.0f, 1}},
        {"purple", {k80, 0, k80, 1}},
        {"yellow", {1, 1, 0, 1}},
        {"lime", {0, 1, 0, 1}},
        {"fuchsia", {1, 0, 1, 1}},
        {"magenta", {1, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},
        {"silver", {0xC0 / 255.0f, 0xC0 / 255.0f, 0xC0 / 255.0f, 1}},
        {"grey", {k80, k80, k80, 1}},
        {"gray", {k80, k80, k80, 1}},
        {"black", {0, 0, 0, 1}},
        {"orange", {1, 0xA5 / 255.0f, 0, 1}},
        {"brown", {0xA5 / 255.0f, 0x2A / 255.0f, 0x2A / 255.0f, 1}},
        {"maroon", {k80, 0, 0, 1}},
        {"green", {0, k80, 0, 1}},
        {"olive", {k80, k80, 0, 1}},
        {"navy", {0, 0, k80, 1}},
        {"teal", {0, k80, k80, 1}},
        {"aqua", {0, 1, 1, 1}},
    };
    testsupport::LogCapture log;
    for (const ColorCase& c : cases) ExpectColor(PelmorUtility::SetHexColor(c.text), c.expected, c.text);
    EXPECT_TRUE(log.Empty());
}

TEST(SetHexColor, AnythingElseIsTransparentBlackAndLogged) {
    const char* invalid[] = {
        "",         "#",         "FF0000",    "#FF",    "#FF00000",  "#FF0000000", "#GG0000",
        "#FF 000",  " #FF0000",  "#FF0000 ",  "#-FF000",  "#+FF000",   "##FF0000",   "rebeccablue",
        "red ",     "0x FF0000", "#0xFF00",   "#12345",
    };
    for (const char* text : invalid) {
        // A new capture for each string, so a message logged for an earlier one cannot satisfy the
        // check.
        testsupport::LogCapture log;
        ExpectColor(PelmorUtility::SetHexColor(text), engine::Color::Clear(), std::string("\"") + text + "\"");
        EXPECT_TRUE(log.Contains("is not an HTML colour")) << text;
    }
}

}  // namespace
