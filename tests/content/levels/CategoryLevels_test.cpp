// The shipped Italian category packs: at least eight of at least twelve
// levels, each level sound by the same checks as the classic ones, every
// word a word of the Debian Italian list, and each pack with an icon, its
// backgrounds and a price that fits the economy.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "LevelChecks.h"
#include "engine/storage/Resources.h"

namespace content_levels {
namespace {

constexpr std::size_t kMinimumCategories = 8;
constexpr std::size_t kMinimumLevelsPerCategory = 12;
constexpr int kMinimumPrice = 50;    // one rewarded ad
constexpr int kMaximumPrice = 500;   // ten rewarded ads
constexpr const char* kFolder = "Categories/IT";
constexpr const char* kDebianItalian = "/usr/share/dict/italian";

// The Debian list in lower case; letters beyond ASCII lowered for the two-byte Latin-1 capitals.
std::string Lowered(std::string word) {
    // Works on the UTF-8 bytes. An ASCII capital moves up by 32; after the lead byte 0xC3 the
    // second byte moves up by 0x20, so À (C3 80) becomes à (C3 A0) and CITTÀ becomes città.
    for (std::size_t i = 0; i < word.size(); ++i) {
        const auto c = static_cast<unsigned char>(word[i]);
        if (c >= 'A' && c <= 'Z') word[i] = static_cast<char>(c + 32);
        if (c == 0xC3 && i + 1 < word.size()) {
            const auto next = static_cast<unsigned char>(word[i + 1]);
            // 0x97 is left out because C3 97 is the multiplication sign, which lies among the
            // capitals but has no lower case.
            if (next >= 0x80 && next <= 0x9E && next != 0x97) word[i + 1] = static_cast<char>(next + 0x20);
            // Steps over the second byte, which has been dealt with as part of this letter.
            ++i;
        }
    }
    return word;
}

// The file is read once, on the first call, and the set is kept for the rest of the run. If the
// file can't be opened the loop ends at once and the set stays empty, which the word test takes as
// a reason to skip.
const std::unordered_set<std::string>& DebianItalian() {
    static const std::unordered_set<std::string> words = [] {
        std::unordered_set<std::string> out;
        std::ifstream in(kDebianItalian);
        for (std::string line; std::getline(in, line);) out.insert(line);
        return out;
    }();
    return words;
}

std::vector<std::string> CategoryNames() { return engine::Resources::List(kFolder); }

// A missing asset gives a null value and malformed text a discarded one, without an exception.
// Neither is an object, so a caller can catch both with is_object.
nlohmann::json Asset(const std::string& name) {
    const std::optional<std::string> text = engine::Resources::LoadText(std::string(kFolder) + "/" + name);
    return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
}

TEST(CategoryPacks, EnoughPacksOfEnoughLevelsAreShipped) {
    const std::vector<std::string> names = CategoryNames();
    EXPECT_GE(names.size(), kMinimumCategories);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const nlohmann::json asset = Asset(name);
        // The lookups below need an object. A failed ASSERT leaves the whole test, so the packs
        // after this one are not checked in that run.
        ASSERT_TRUE(asset.is_object());
        const auto& listed = asset["<GameLevelsNames>k__BackingField"];
        ASSERT_TRUE(listed.is_array());
        EXPECT_GE(listed.size(), kMinimumLevelsPerCategory);
        // The asset lists exactly the folder's levels, in playing order.
        std::vector<std::string> inFolder;
        for (const ShippedLevel& level : LoadFolder(std::string(kFolder) + "/" + name)) inFolder.push_back(level.name);
        EXPECT_EQ(listed.get<std::vector<std::string>>(), inFolder);
    }
}

TEST(CategoryPacks, EveryLevelPassesTheLevelChecks) {
    // Read once here, as the same list serves every level of every pack.
    const std::set<std::u16string> blocklist = ReadBlocklist("it");
    for (const std::string& name : CategoryNames()) {
        // A pack's name stands for two things under the same path: the asset read by Asset and the
        // folder holding its levels.
        for (const ShippedLevel& shipped : LoadFolder(std::string(kFolder) + "/" + name)) {
            SCOPED_TRACE(name + "/" + shipped.name);
            ASSERT_TRUE(shipped.loaded);
            EXPECT_EQ(shipped.level.levelArgument, Asset(name).value("<CategoryName>k__BackingField", std::string()));
            // Each problem is added as a failure of its own without stopping, so one run reports
            // all of them for all the loaded levels.
            for (const std::string& problem : Problems(shipped.level, blocklist)) ADD_FAILURE() << problem;
        }
    }
}

TEST(CategoryPacks, EveryWordIsInTheDebianItalianList) {
    // Without the list every word would fail, so a machine that lacks it skips the test.
    if (DebianItalian().empty()) GTEST_SKIP() << kDebianItalian << " is missing (scripts/setup installs witalian)";
    for (const std::string& name : CategoryNames())
        for (const ShippedLevel& shipped : LoadFolder(std::string(kFolder) + "/" + name))
            for (const LevelWord& word : shipped.level.Words)
                EXPECT_TRUE(DebianItalian().contains(Lowered(word.Word))) << name << "/" << shipped.name << ": " << word.Word;
}

TEST(CategoryPacks, EachPackHasItsPicturesAndAFairPrice) {
    for (const std::string& name : CategoryNames()) {
        SCOPED_TRACE(name);
        const nlohmann::json asset = Asset(name);
        // The default of -1 lies below the minimum, so a pack without a price fails the next
        // check.
        const int price = asset.value("<CategoryPrice>k__BackingField", -1);
        EXPECT_GE(price, kMinimumPrice);
        EXPECT_LE(price, kMaximumPrice);
        // The default is true, so a pack that leaves the flag out fails just like one shipped
        // unlocked.
        EXPECT_FALSE(asset.value("<IsCategoryUnlocked>k__BackingField", true));
        const std::string icon = asset.value("CategoryIcon", std::string());
        EXPECT_TRUE(engine::Resources::ResolveFile(icon, {".svg"}).has_value()) << icon;
        const auto& backgrounds = asset["<Backgrounds>k__BackingField"];
        ASSERT_TRUE(backgrounds.is_array());
        // An empty list would pass the loop below without a single check.
        EXPECT_FALSE(backgrounds.empty());
        for (const auto& background : backgrounds)
            EXPECT_TRUE(engine::Resources::ResolveFile(background.get<std::string>(), {".svg"}).has_value()) << background;
    }
}

}  // namespace
}  // namespace content_levels
