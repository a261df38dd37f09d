#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "tools/soundsmith/Catalogue.h"

namespace soundsmith {
namespace {

// The resource each of the game's sound effects loads from "SFX/", by effect value 0..20.
constexpr std::string_view kEffectResources[] = {
    "PopupOpen",   "PopupClose",  "PopupOpen", "ButtonClick",  "SpendMoney",   "BubbleBurst",   "WordFound",
    "Ding",        "ButtonClickDing", "WinGame", "WinGameLong", "CoinCollect", "LetterSelect",  "MatchFound",
    "WrongWord",   "BubbleBurst2", "GameOver", "GameReward",   "BigWinFanfare", "WinFireworks", "Wrong",
};

TEST(Catalogue, EveryEffectTheGamePlaysHasARecipe) {
    for (std::string_view name : kEffectResources)
        EXPECT_NE(FindClip("SFX/" + std::string(name)), nullptr) << "no recipe for SFX/" << name;
}

TEST(Catalogue, HoldsExactlyTheGameResourcesEachOnce) {
    // Besides the effects: the music, and the wheel's tick, which the wheel plays by its resource.
    std::set<std::string> expected{"Music/MainMusic", "SFX/WheelTick"};
    for (std::string_view name : kEffectResources) expected.insert("SFX/" + std::string(name));

    std::set<std::string> listed;
    for (const Clip& clip : Clips()) {
        EXPECT_TRUE(listed.insert(std::string(clip.resource)).second) << "listed twice: " << clip.resource;
        EXPECT_FALSE(clip.description.empty()) << clip.resource;
        EXPECT_NE(clip.render, nullptr) << clip.resource;
    }
    EXPECT_EQ(listed, expected);
}

TEST(Catalogue, UnknownResourceIsNotFound) {
    EXPECT_EQ(FindClip("SFX/Nope"), nullptr);
    EXPECT_EQ(FindClip("PopupOpen"), nullptr);  // the folder is part of the name
}

TEST(Catalogue, FilesLandUnderTheResourceFolder) {
    const Clip* clip = FindClip("SFX/Ding");
    // Stops the test here on null, since the next line dereferences the clip.
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(ClipPath("out", *clip), std::filesystem::path("out") / "SFX" / "Ding.wav");
}

}  // namespace
}  // namespace soundsmith
