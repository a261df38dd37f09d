// The level UI configuration and the bar palette: lookup, reading, the
// shipped assets, and whether the shipped sizes and colours work on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "grid/CellManager.h"
#include "grid/LevelColorPallet.h"
#include "grid/LevelUIConfiguration.h"
#include "progress/SharedRecordRegistry.h"
#include "support/GridTestScene.h"
#include "support/LogCapture.h"

namespace {

using Sizes = std::vector<LevelUIConfiguration::FontSize>;

struct FontSizeCase {
    const char* name;
    Sizes sizes;
    int columns;
    int expected;
};

class FontSizeLookup : public ::testing::TestWithParam<FontSizeCase> {};

// A size is chosen by exact column count, and the first matching entry wins.
TEST_P(FontSizeLookup, FirstMatchElseTheLastEntry) {
    LevelUIConfiguration configuration;
    configuration.fontSizes = GetParam().sizes;
    EXPECT_EQ(configuration.GetFontSize(GetParam().columns), GetParam().expected);
}

// The fallback is the last entry in list order, not the nearest or largest count: 7 columns
// between entries for 6 and 8 take 55 from the entry for 10, and 14 columns take 100 from the
// entry for 5. The case names become part of the test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, FontSizeLookup,
    ::testing::Values(FontSizeCase{"Match", {{6, 90}, {8, 70}, {10, 55}}, 8, 70},
                      FontSizeCase{"FirstOfTwoMatches", {{8, 70}, {8, 10}, {10, 55}}, 8, 70},
                      FontSizeCase{"NoMatchTakesTheLast", {{6, 90}, {8, 70}, {10, 55}}, 7, 55},
                      FontSizeCase{"BeyondTheTableTakesTheLast", {{10, 55}, {5, 100}}, 14, 100},
                      FontSizeCase{"ZeroColumns", {{6, 90}}, 0, 90}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelUIConfigurationRead, BadEntriesAreSkippedAndAnEmptyListIsRefused) {
    LevelUIConfiguration configuration;
    const Sizes before = configuration.fontSizes;
    testsupport::LogCapture log;
    // An empty list still counts as a successful read: the error is only logged and the previous
    // sizes stay, so the lookup keeps an entry to fall back on.
    EXPECT_TRUE(configuration.ReadJsonOver(nlohmann::json::parse(R"({"fontSizes": []})")));
    EXPECT_EQ(configuration.fontSizes, before);
    EXPECT_TRUE(log.Has("no usable font size", engine::LogLevel::Error));

    // Only the first and last entries survive. The others lack a size, are not an object, have
    // zero columns or have a negative size. The survivors replace the old list instead of being
    // added to it.
    EXPECT_TRUE(configuration.ReadJsonOver(nlohmann::json::parse(
        R"({"fontSizes": [{"gridColoums": 6, "fontSize": 80}, {"gridColoums": 7}, "x",
                          {"gridColoums": 0, "fontSize": 50}, {"gridColoums": 9, "fontSize": -3},
                          {"gridColoums": 9, "fontSize": 60}]})")));
    EXPECT_EQ(configuration.fontSizes, (Sizes{{6, 80}, {9, 60}}));

    // Text that does not parse returns false and leaves the earlier values untouched.
    EXPECT_FALSE(configuration.ReadJsonText("{not json", "test"));
    EXPECT_EQ(configuration.fontSizes, (Sizes{{6, 80}, {9, 60}}));
}

TEST(LevelUIConfigurationRead, AnUnknownPaletteReferenceKeepsTheSharedPalette) {
    LevelUIConfiguration configuration;
    testsupport::LogCapture log;
    configuration.ReadJsonOver(nlohmann::json::parse(R"({"levelColorPallet": {"instanceID": 12345}})"));
    // Compares addresses: the configuration must point at the one shared palette, not at an equal
    // copy.
    EXPECT_EQ(configuration.levelColorPallet, &LevelColorPallet::Load());
    EXPECT_TRUE(log.Has("12345"));
}

// The colour's channels are exact binary fractions, so they survive the trip through text and can
// be compared for equality. The palette comes back as the same shared object.
TEST(LevelUIConfigurationRead, WritesWhatItReads) {
    LevelUIConfiguration configuration;
    configuration.fontSizes = {{5, 99}, {11, 48}};
    configuration.gridBackgroundColor = {0.5f, 0.25f, 1, 1};
    LevelUIConfiguration copy;
    ASSERT_TRUE(copy.ReadJsonText(configuration.ToJson().dump(), "copy"));
    EXPECT_EQ(copy.fontSizes, configuration.fontSizes);
    EXPECT_EQ(copy.gridBackgroundColor, configuration.gridBackgroundColor);
    EXPECT_EQ(copy.levelColorPallet, &LevelColorPallet::Load());
}

TEST(LevelColorPalletRead, UnusableColoursAreSkippedClampedOrRefused) {
    LevelColorPallet palette;
    const auto before = palette.colorsPallet;
    testsupport::LogCapture log;
    // Neither entry is usable, one being a number and the other lacking green and blue. Unlike the
    // font sizes, a palette with nothing usable makes the read return false; the old colours stay.
    EXPECT_FALSE(palette.ReadJsonOver(nlohmann::json::parse(R"({"colorsPallet": [1, {"r": 0.5}]})")));
    EXPECT_EQ(palette.colorsPallet, before);
    // Red 2 is clamped to 1 and blue -1 to 0. The second colour is dropped for its text channel
    // and logged as entry 1, counting from zero. The third has no alpha and gets 1.
    EXPECT_TRUE(palette.ReadJsonOver(nlohmann::json::parse(
        R"({"colorsPallet": [{"r": 2, "g": 0.5, "b": -1, "a": 0.6}, {"r": 0, "g": 0, "b": "x"}, {"r": 0.1, "g": 0.2, "b": 0.3}]})")));
    EXPECT_EQ(palette.colorsPallet, (std::vector<engine::Color>{{1, 0.5f, 0, 0.6f}, {0.1f, 0.2f, 0.3f, 1}}));
    EXPECT_TRUE(log.Has("entry 1"));
}

TEST(ShippedConfiguration, SizesEveryColumnCountAndPointsAtTheShippedPalette) {
    const LevelUIConfiguration& shipped = LevelUIConfiguration::Load();
    EXPECT_EQ(&LevelUIConfiguration::Load(), &shipped);  // once per process
    // Each count needs an entry of its own, because a missing one would silently take the last
    // entry's size.
    for (int columns = 5; columns <= 12; ++columns)
        EXPECT_TRUE(std::ranges::any_of(shipped.fontSizes, [&](const auto& s) { return s.gridColoums == columns; }))
            << columns;
    // Fewer columns, bigger letters.
    for (int columns = 6; columns <= 12; ++columns)
        EXPECT_LT(shipped.GetFontSize(columns), shipped.GetFontSize(columns - 1)) << columns;
    EXPECT_EQ(shipped.levelColorPallet, &LevelColorPallet::Load());
    // The palette must be registered under its shared id, so that a reference by instance id can
    // resolve to this same object.
    EXPECT_EQ(SharedRecordRegistry::Find<LevelColorPallet>(LevelColorPallet::SharedInstanceId()),
              &LevelColorPallet::Load());
}

// --- colour science for the palette checks ---------------------------------

using Rgb = std::array<double, 3>;

// Undoes the sRGB encoding. Luminance and the vision matrices are defined on linear light, where
// an encoded 0.5 is only about 0.214.
double Linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double Encoded(double c) {
    // The vision matrices have negative entries and can push a channel out of range: pure green
    // under protanopia gives a red of 1.052583, which becomes 1 here.
    c = std::clamp(c, 0.0, 1.0);
    return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

// CIE L*a*b* (D65) of an sRGB colour.
Rgb Lab(const Rgb& srgb) {
    const double r = Linear(srgb[0]), g = Linear(srgb[1]), b = Linear(srgb[2]);
    // Dividing by the white point makes x, y and z about 1 for white, which then gets lightness
    // 116 - 16 = 100 and almost no a or b.
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// Plain Euclidean distance in Lab, so a difference in lightness counts as well as one in hue.
double DeltaE(const Rgb& a, const Rgb& b) {
    const Rgb la = Lab(a), lb = Lab(b);
    return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

double Luminance(const Rgb& c) { return 0.2126 * Linear(c[0]) + 0.7152 * Linear(c[1]) + 0.0722 * Linear(c[2]); }
// The WCAG contrast ratio. It does not depend on the order of the two colours and runs from 1 for
// equal luminance to 1.05 / 0.05 = 21 for black on white.
double Contrast(const Rgb& a, const Rgb& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Machado, Oliveira and Fernandes (2009), full severity, on linear RGB.
using Matrix = std::array<std::array<double, 3>, 3>;
// In these matrices each row yields one output channel and sums to about 1, so greys and white
// pass through unchanged.
constexpr Matrix kProtanopia{{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia{{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};

// Takes and returns encoded sRGB, so the result can go straight into DeltaE; only the matrix step
// works on linear values.
Rgb Simulate(const Rgb& c, const Matrix& m) {
    const Rgb l{Linear(c[0]), Linear(c[1]), Linear(c[2])};
    Rgb out;
    for (int i = 0; i < 3; ++i) out[i] = Encoded(m[i][0] * l[0] + m[i][1] * l[1] + m[i][2] * l[2]);
    return out;
}

// A bar as it shows: its colour at its alpha over the white grid panel.
Rgb OverPanel(const engine::Color& c) { return {c.r * c.a + (1 - c.a), c.g * c.a + (1 - c.a), c.b * c.a + (1 - c.a)}; }

constexpr Rgb kPanel{1, 1, 1};
constexpr Rgb kInk{0.17, 0.16, 0.29};  // the letters' colour

TEST(ShippedPalette, TwelveOrMoreBarColoursThatStayApartForEveryone) {
    const std::vector<engine::Color>& colours = LevelColorPallet::Load().colorsPallet;
    ASSERT_GE(colours.size(), 12u);
    std::vector<Rgb> shown;
    for (const engine::Color& c : colours) {
        EXPECT_GT(c.a, 0.3f);  // semi-transparent, yet a clear bar
        EXPECT_LT(c.a, 0.9f);
        // The checks below use the blended colour, because the alpha lightens it: a channel of 0.2
        // at alpha 0.6 shows as 0.12 + 0.4 = 0.52.
        shown.push_back(OverPanel(c));
    }
    struct Vision {
        const char* name;
        const Matrix* matrix;
        double minimumDistance;
    };
    // A null matrix means the colours are compared as they are. The simulated kinds get a lower
    // limit, since they leave fewer differences to tell colours apart by.
    const Vision visions[] = {{"typical", nullptr, 10}, {"protanopia", &kProtanopia, 7},
                              {"deuteranopia", &kDeuteranopia, 7}, {"tritanopia", &kTritanopia, 7}};
    // Each pair is compared once per kind of vision, so twelve colours make 66 pairs and 264
    // comparisons. A colour added to the palette has to pass against all the others.
    for (const Vision& vision : visions)
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                const Rgb a = vision.matrix ? Simulate(shown[i], *vision.matrix) : shown[i];
                const Rgb b = vision.matrix ? Simulate(shown[j], *vision.matrix) : shown[j];
                EXPECT_GT(DeltaE(a, b), vision.minimumDistance)
                    << vision.name << ": colours " << i << " and " << j << " look alike";
            }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_GT(DeltaE(shown[i], kPanel), 20) << "colour " << i << " hardly shows on the grid";
        // 4.5 is the WCAG AA minimum for normal-sized text.
        EXPECT_GE(Contrast(kInk, shown[i]), 4.5) << "letters on colour " << i << " are hard to read";
    }
}

// The shipped letter size for each column count fits the widest letters in
// their cell on a 1000-unit grid, with room to spare, and stays readable.
class ShippedLetterSizes : public testsupport::GridSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShippedLetterSizes, WideLettersFitTheirCells) {
    const int columns = GetParam();
    Load(testsupport::LevelFromRows({std::string(static_cast<std::size_t>(columns), 'W'), std::string(columns, 'M')}));
    const float cell = scene.layout->cellSize.x;
    // Guards the size checks below, which are relative to the cell: five columns need cells wider
    // than 170 units, twelve need more than about 70.8.
    EXPECT_GT(scene.layout->cellSize.x * columns, 850);  // the grid spans most of the screen's width
    for (const char* letters : {"W", "M", "Q"}) {
        engine::Label& label = *scene.Cell(0, 0)->label();
        label.SetText(letters);
        EXPECT_LT(label.preferredWidth(), 0.7f * cell) << letters;
        EXPECT_LT(label.preferredHeight(), 0.85f * cell) << letters;
        EXPECT_GE(label.fontSize(), 40.0f);  // readable on a phone
        // The label must not have shrunk its text to fit. Otherwise an oversized entry in the
        // shipped table would pass the width and height checks unnoticed.
        EXPECT_EQ(label.usedFontSize(), static_cast<int>(label.fontSize()));
    }
}

// The end of the range is exclusive, so this runs 5 to 12 columns, the same counts the shipped
// table is checked for above.
INSTANTIATE_TEST_SUITE_P(Columns, ShippedLetterSizes, ::testing::Range(5, 13));

}  // namespace
