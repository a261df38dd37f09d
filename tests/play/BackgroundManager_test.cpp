// The background chooser: its index rule, and the shipped pictures drawn on
// the scene's raw image.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <set>

#include "ControllerFixture.h"
#include "engine/render/Texture2D.h"
#include "support/LogCapture.h"

namespace controllertest {
namespace {

// The index is (levelsCompleted - 1) / every, held between 0 and count - 1. With 40 completed, a
// step of 1 and five pictures, 39 becomes 4.
TEST(BackgroundIndex, FollowsTheProgressAndStaysWithinTheList) {
    struct Case {
        std::int32_t levelsCompleted, every;
        std::size_t count;
        std::optional<std::size_t> index;
    };
    // INT_MIN - 1 does not fit in 32 bits; a wrapped result would be a huge positive number and
    // choose the last picture instead of the first. A step of 0 must not reach the division, so it
    // counts as 1: (9 - 1) / 1 is 8, held to 3. An empty list has no valid index at all, hence
    // nullopt.
    const std::vector<Case> cases = {
        {1, 1, 4, 0},        // the first level
        {3, 1, 4, 2},
        {7, 3, 4, 2},        // (7 - 1) / 3
        {6, 3, 4, 1},        // the fraction is dropped
        {40, 1, 5, 4},       // past the end: the last
        {0, 1, 4, 0},        // below 0 (and -1 / 1 truncated): the first
        {-20, 3, 4, 0},
        {INT_MIN, 1, 4, 0},  // no wrap-around
        {INT_MAX, 1, 4, 3},
        {9, 0, 4, 3},        // a step below 1 counts as 1
        {9, -2, 4, 3},
        {9, 1, 0, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BackgroundManager::BackgroundIndex(c.levelsCompleted, c.every, c.count), c.index)
            << c.levelsCompleted << " completed, every " << c.every << ", " << c.count << " pictures";
}

TEST(BackgroundPictures, ShippedOnesDrawAsDistinctPortraitPictures) {
    const auto names = BackgroundManager::ShippedBackgrounds();
    EXPECT_GE(names.size(), 3u);
    EXPECT_LE(names.size(), 5u);
    std::set<std::uint32_t> tops;
    for (const std::string& name : names) {
        // A small portrait size is enough here, since only a few pixels are sampled.
        const auto texture = BackgroundManager::LoadTexture(name, 54, 96);
        ASSERT_NE(texture, nullptr) << name;
        EXPECT_EQ(texture->width(), 54) << name;
        EXPECT_EQ(texture->height(), 96) << name;
        // Opaque from top to bottom, and soft: light enough for dark letters on white cards.
        for (int y : {0, 48, 95}) {
            // Column 27 is the middle of the 54; the rows are the first, a middle one and the
            // last.
            const engine::Color c = texture->GetPixel(27, y);
            EXPECT_FLOAT_EQ(c.a, 1.0f) << name << " row " << y;
            // Weighted brightness, in which green counts most. The weights add up to 1, so white
            // gives 1.
            EXPECT_GT(0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b, 0.6f) << name << " row " << y;
        }
        // Index 27 lies in the first stored row. The set drops equal values, so two pictures
        // sharing this pixel make it smaller than the list of names.
        tops.insert(texture->pixels()[27]);
    }
    EXPECT_EQ(tops.size(), names.size()) << "every picture looks different";
}

TEST(BackgroundPictures, MissingPictureIsLoggedAndGivesNothing) {
    testsupport::LogCapture lines(engine::LogLevel::Error);
    EXPECT_EQ(BackgroundManager::LoadTexture("Backgrounds/NoSuchPicture", 54, 96), nullptr);
    EXPECT_TRUE(lines.Has("NoSuchPicture", engine::LogLevel::Error));
}

TEST_F(ControllerTest, BackgroundShowsThePictureForTheLevelsCompleted) {
    // Seven completed levels with a picture change every three give (7 - 1) / 3 = 2, the third
    // picture.
    GameData::Shared().Classic().SetLevelsCompleted(7);
    RegisterLevelScene("GameScene", {.background = true});
    engine::SceneManager::Instance().LoadSceneNow("GameScene");
    // Set after loading but before the first frame, in which the picture is chosen.
    Current().background->changeBackgroundEveryXLevels = 3;
    Frames(1);

    BackgroundManager& background = *Current().background;
    EXPECT_EQ(background.currentIndex(), 2u);
    const auto* surface = background.gameObject().GetComponent<engine::RawImage>();
    ASSERT_NE(surface->texture(), nullptr);
    EXPECT_EQ(surface->texture()->width(), BackgroundManager::kTextureWidth);
    EXPECT_EQ(surface->texture()->height(), BackgroundManager::kTextureHeight);
    // Loaded at the same size as the scene's texture, because the pixel buffers are compared
    // whole.
    const auto expected = BackgroundManager::LoadTexture(BackgroundManager::ShippedBackgrounds()[2],
                                                         BackgroundManager::kTextureWidth,
                                                         BackgroundManager::kTextureHeight);
    EXPECT_EQ(surface->texture()->pixels(), expected->pixels());
}

// Two separate cases, each on a freshly loaded scene: first an empty picture list, then a missing
// raw image.
TEST_F(ControllerTest, BackgroundWithoutPicturesOrSurfaceKeepsTheSceneAsItIs) {
    RegisterLevelScene("GameScene", {.background = true});
    engine::SceneManager::Instance().LoadSceneNow("GameScene");
    Current().background->backgrounds.clear();
    testsupport::LogCapture lines;
    Frames(1);
    EXPECT_EQ(Current().background->currentIndex(), std::nullopt);
    EXPECT_EQ(Current().background->gameObject().GetComponent<engine::RawImage>()->texture(), nullptr);
    // An empty list is reported once, not passed over in silence.
    EXPECT_EQ(lines.Count(), 1u);

    // Loads the scene anew, so the list emptied above does not affect the second case; Current()
    // has to be read again afterwards.
    engine::SceneManager::Instance().LoadSceneNow("GameScene");
    engine::GameObject& object = Current().background->gameObject();
    engine::Destroy(object.GetComponent<engine::RawImage>());
    // Forgets the message of the first case, so the check below can only match a new one.
    lines.Clear();
    Frames(1);
    EXPECT_TRUE(lines.Has("no RawImage", engine::LogLevel::Error));
}

}  // namespace
}  // namespace controllertest
