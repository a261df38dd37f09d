#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace engine {
namespace {

TEST(Texture2DRows, CopiesRowsOfASurfaceWithPaddingAndReadsAsTheSameColours) {
    // Two rows of three pixels, each row padded to 16 bytes as surfaces may be.
    const std::uint32_t rows[2][4] = {{0xFF102030u, 0x80FF0000u, 0x00000000u, 0xDEADBEEFu},
                                      {0xFFFFFFFFu, 0x7F00FF00u, 0xFF0000FFu, 0xDEADBEEFu}};
    const auto t = Texture2D::FromArgbRows(3, 2, rows, sizeof(rows[0]));
    ASSERT_EQ(t->width(), 3);
    ASSERT_EQ(t->height(), 2);
    EXPECT_EQ(t->pixels(), (std::vector<std::uint32_t>{0xFF102030u, 0x80FF0000u, 0, 0xFFFFFFFFu, 0x7F00FF00u, 0xFF0000FFu}));
    // The same pixel as writing the colour it reads as.
    Texture2D written(1, 1);
    written.SetPixel(0, 0, t->GetPixel(1, 0));
    EXPECT_EQ(written.pixels()[0], 0x80FF0000u);
}

TEST(Texture2DRows, ALayoutThatCannotHoldTheRowsGivesAClearTextureOfTheSize) {
    const std::uint32_t one = 0xFFFFFFFFu;
    struct Case {
        const char* what;
        const void* rows;
        int pitch;
    } const cases[] = {{"no pixels", nullptr, 8}, {"rows shorter than the width", &one, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto t = Texture2D::FromArgbRows(2, 1, c.rows, c.pitch);
        EXPECT_EQ(t->pixels(), (std::vector<std::uint32_t>{0, 0}));
    }
}

}  // namespace
}  // namespace engine
