// The background chooser: its index rule, and the shipped pictures drawn on
// the scene's raw image.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <set>

#include "ControllerFixture.h"
#include "engine/render/RasterCache.h"
#include "engine/render/SvgLibrary.h"
#include "engine/render/Texture2D.h"
#include "support/TempFolder.h"
#include "support/LogCapture.h"

namespace controllertest {
namespace {

// The rule under test is (levelsCompleted - 1) / every, held between 0 and count - 1. The count of
// levels starts at 1 here, unlike the category scene's position, which starts at 0: 7 completed
// with a step of 3 gives 6 / 3 = 2. An empty list gives no index, so a caller has to test the
// result before it indexes the pictures.
TEST(BackgroundIndex, FollowsTheProgressAndStaysWithinTheList) {
    struct Case {
        std::int32_t levelsCompleted, every;
        std::size_t count;
        std::optional<std::size_t> index;
    };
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

// The names are resource names, so a listed picture whose document is gone fails here at the null
// check. 54 by 96 keeps the 9:16 portrait shape while staying cheap to draw.
TEST(BackgroundPictures, ShippedOnesDrawAsDistinctPortraitPictures) {
    const auto names = BackgroundManager::ShippedBackgrounds();
    EXPECT_GE(names.size(), 3u);
    EXPECT_LE(names.size(), 5u);
    // Holds one packed pixel per picture; two pictures with the same colour there collapse into
    // one entry, which the size comparison after the loop then notices.
    std::set<std::uint32_t> tops;
    for (const std::string& name : names) {
        const auto texture = BackgroundManager::LoadTexture(name, 54, 96);
        ASSERT_NE(texture, nullptr) << name;
        EXPECT_EQ(texture->width(), 54) << name;
        EXPECT_EQ(texture->height(), 96) << name;
        // Opaque from top to bottom, and soft: light enough for dark letters on white cards.
        for (int y : {0, 48, 95}) {
            const engine::Color c = texture->GetPixel(27, y);
            EXPECT_FLOAT_EQ(c.a, 1.0f) << name << " row " << y;
            // These are the Rec. 709 luminance weights. They add up to 1, so white scores 1.0 and
            // pure green about 0.72, while pure red, at about 0.21, would fail the 0.6 bar.
            EXPECT_GT(0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b, 0.6f) << name << " row " << y;
        }
        // Index 27 is below the width of 54, so it lies in the middle of the first stored row.
        tops.insert(texture->pixels()[27]);
    }
    EXPECT_EQ(tops.size(), names.size()) << "every picture looks different";
}

TEST(BackgroundPictures, MissingPictureIsLoggedAndGivesNothing) {
    // The capture has to exist before the load, since it is what collects the error line checked
    // below.
    testsupport::LogCapture lines(engine::LogLevel::Error);
    EXPECT_EQ(BackgroundManager::LoadTexture("Backgrounds/NoSuchPicture", 54, 96), nullptr);
    EXPECT_TRUE(lines.Has("NoSuchPicture", engine::LogLevel::Error));
}

// One-colour documents, so a picture shows which document (or file) it came from.
std::string SolidSvg(const char* colour) {
    return std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
                       "<rect width=\"10\" height=\"10\" fill=\"") +
           colour + "\"/></svg>";
}

// Works in two steps: the first load must draw and leave a file behind, then that file is swapped
// for a different picture to show where the second load gets its pixels.
TEST(BackgroundCache, ADrawnPictureIsKeptAndTheNextLoadReadsIt) {
    const std::string name = "Test/CachedRed";
    engine::Svg::Register(name, SolidSvg("#ff0000"));
    const auto file = BackgroundManager::CacheFile(name, 8, 8);
    ASSERT_FALSE(file.empty());
    // A file left by an earlier run would be read instead of drawn, and the test would say nothing
    // about drawing.
    std::filesystem::remove(file);
    const auto drawn = BackgroundManager::LoadTexture(name, 8, 8);
    ASSERT_NE(drawn, nullptr);
    // Pixels are packed with alpha in the top byte, then red, green and blue: opaque #ff0000 is
    // 0xFFFF0000.
    EXPECT_EQ(drawn->pixels()[0], 0xFFFF0000u);
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_TRUE(file.string().find("cache") != std::string::npos);

    // A cached picture with other pixels is what the next load shows: nothing was drawn.
    engine::Texture2D planted(8, 8);
    planted.SetPixel(0, 0, engine::Color{0, 1, 0, 1});
    // The file carries the hash of the current document, so the planted picture counts as up to
    // date. The hash is there to dereference because the name was registered above.
    ASSERT_TRUE(engine::RasterCache::Write(file, planted, *engine::Svg::DocumentHash(name)));
    EXPECT_EQ(BackgroundManager::LoadTexture(name, 8, 8)->pixels(), planted.pixels());
}

TEST(BackgroundCache, ADamagedCacheFileIsDrawnAgainAndReplaced) {
    const std::string name = "Test/CachedBlue";
    engine::Svg::Register(name, SolidSvg("#0000ff"));
    const auto file = BackgroundManager::CacheFile(name, 8, 8);
    const auto good = BackgroundManager::LoadTexture(name, 8, 8);
    ASSERT_NE(good, nullptr);
    // The damage ranges from a few bytes of text to 300 bytes of 0xFF, which is more than the 8 *
    // 8 * 4 = 256 bytes of the raw pixels.
    for (const std::string& damage : {std::string("truncated"), std::string(300, '\xff'), std::string()}) {
        testsupport::WriteFile(file, damage);
        const auto loaded = BackgroundManager::LoadTexture(name, 8, 8);
        ASSERT_NE(loaded, nullptr) << damage.size();
        EXPECT_EQ(loaded->pixels(), good->pixels()) << damage.size();
        // Reads the file directly, past LoadTexture, because a correct texture alone would not
        // show that the file on disk was rewritten.
        const auto replaced = engine::RasterCache::Read(file, 8, 8, *engine::Svg::DocumentHash(name));
        ASSERT_NE(replaced, nullptr) << "the damaged file is replaced";
        EXPECT_EQ(replaced->pixels(), good->pixels());
    }
}

TEST(BackgroundCache, AnEditedDocumentOrAnotherSizeNeverShowsTheOldPicture) {
    const std::string name = "Test/CachedEdited";
    engine::Svg::Register(name, SolidSvg("#ff0000"));
    const auto redFile = BackgroundManager::CacheFile(name, 8, 8);
    EXPECT_EQ(BackgroundManager::LoadTexture(name, 8, 8)->pixels()[0], 0xFFFF0000u);
    // The size is part of the file's identity, even when one side differs by a single pixel.
    EXPECT_NE(BackgroundManager::CacheFile(name, 8, 9), redFile);
    EXPECT_EQ(BackgroundManager::LoadTexture(name, 4, 4)->width(), 4);

    // Registering the same name again replaces the document, which changes the cache file's path
    // too.
    engine::Svg::Register(name, SolidSvg("#00ff00"));
    EXPECT_NE(BackgroundManager::CacheFile(name, 8, 8), redFile);
    EXPECT_EQ(BackgroundManager::LoadTexture(name, 8, 8)->pixels()[0], 0xFF00FF00u);
    EXPECT_FALSE(std::filesystem::exists(redFile)) << "the old version is removed";
}

TEST_F(ControllerTest, BackgroundShowsThePictureForTheLevelsCompleted) {
    GameData::Shared().Classic().SetLevelsCompleted(7);
    RegisterLevelScene("GameScene", {.background = true});
    engine::SceneManager::Instance().LoadSceneNow("GameScene");
    // The step is set between the load and the first frame, because the picture is chosen in that
    // frame. With 7 levels completed the index is (7 - 1) / 3 = 2, the third shipped picture.
    Current().background->changeBackgroundEveryXLevels = 3;
    Frames(1);

    BackgroundManager& background = *Current().background;
    EXPECT_EQ(background.currentIndex(), 2u);
    const auto* surface = background.gameObject().GetComponent<engine::RawImage>();
    ASSERT_NE(surface->texture(), nullptr);
    EXPECT_EQ(surface->texture()->width(), BackgroundManager::kTextureWidth);
    EXPECT_EQ(surface->texture()->height(), BackgroundManager::kTextureHeight);
    const auto expected = BackgroundManager::LoadTexture(BackgroundManager::ShippedBackgrounds()[2],
                                                         BackgroundManager::kTextureWidth,
                                                         BackgroundManager::kTextureHeight);
    EXPECT_EQ(surface->texture()->pixels(), expected->pixels());
}

TEST_F(ControllerTest, BackgroundWithoutPicturesOrSurfaceKeepsTheSceneAsItIs) {
    RegisterLevelScene("GameScene", {.background = true});
    engine::SceneManager::Instance().LoadSceneNow("GameScene");
    // The scene builder filled the list during the load, so it can be emptied only now, before the
    // first frame uses it.
    Current().background->backgrounds.clear();
    testsupport::LogCapture lines;
    Frames(1);
    EXPECT_EQ(Current().background->currentIndex(), std::nullopt);
    EXPECT_EQ(Current().background->gameObject().GetComponent<engine::RawImage>()->texture(), nullptr);
    EXPECT_EQ(lines.Count(), 1u);

    // Loading again builds a new scene with the shipped pictures back in the list, which leaves
    // the missing surface as the one difference. Current() must be asked again, since the old
    // handles belonged to the scene that is gone.
    engine::SceneManager::Instance().LoadSceneNow("GameScene");
    engine::GameObject& object = Current().background->gameObject();
    engine::Destroy(object.GetComponent<engine::RawImage>());
    lines.Clear();
    Frames(1);
    EXPECT_TRUE(lines.Has("no RawImage", engine::LogLevel::Error));
}

}  // namespace
}  // namespace controllertest
