/*
 * Turns a list of packs into level files and one asset per pack. The list and the blocklist are
 * read before the output folder is emptied, so an unreadable one leaves the earlier output in
 * place. Each pack's theme is then parsed, its levels are built and written, and the asset that
 * names them follows. A failure stops the run and keeps what was written up to then.
 */
#include "CategoryPacks.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LevelSmith.h"
#include "ThemeContent.h"
#include "engine/base/Log.h"

namespace levelsmith {
namespace {

namespace fs = std::filesystem;

struct Pack {
    std::string theme;
    std::string record;
    std::int32_t price = 0;
    std::string icon;
    std::vector<std::string> backgrounds;
};

// One unusable line rejects the whole list, so no run starts with a pack silently left out.
std::optional<std::vector<Pack>> ReadPacks(const fs::path& file) {
    std::ifstream in(file);
    if (!in) {
        engine::Log::Error("levelsmith: cannot read " + file.string());
        return std::nullopt;
    }
    std::vector<Pack> packs;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Pack pack;
        // The first four fields are required and backgrounds may be missing: "sea Sea 200 sea_icon
        // a b" gives a price of 200 and two backgrounds. A price that is not a number fails the
        // read.
        if (!(fields >> pack.theme >> pack.record >> pack.price >> pack.icon) || pack.price < 0) {
            engine::Log::Error("levelsmith: unusable pack line \"" + line + "\"");
            return std::nullopt;
        }
        for (std::string background; fields >> background;) pack.backgrounds.push_back(background);
        packs.push_back(std::move(pack));
    }
    return packs;
}

bool WriteText(const fs::path& file, const std::string& text) {
    std::error_code error;
    // The error is not looked at here, because a folder that could not be made shows up as a
    // failed write below.
    fs::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text << '\n';
    // Closing flushes the buffer, so the test after it also catches an error that appears only
    // then.
    out.close();
    if (!out) engine::Log::Error("levelsmith: cannot write " + file.string());
    return static_cast<bool>(out);
}

}  // namespace

bool BuildCategoryPacks(const fs::path& packsDir, const fs::path& blocklistFile, const fs::path& assetsDir,
                        std::uint64_t seed) {
    const std::optional<std::vector<Pack>> packs = ReadPacks(packsDir / "packs.txt");
    const std::optional<Blocklist> blocklist = ReadBlocklist(blocklistFile);
    if (!packs || !blocklist) return false;
    const fs::path root = assetsDir / "Categories" / "IT";
    std::error_code error;
    fs::remove_all(root, error);
    for (const Pack& pack : *packs) {
        std::ifstream in(packsDir / (pack.theme + ".txt"));
        std::stringstream text;
        text << in.rdbuf();
        // A file that did not open has already put the stream in a failed state, and reading
        // through its buffer does not clear that, so one test after the read is enough.
        if (!in) {
            engine::Log::Error("levelsmith: no theme " + pack.theme + " for pack " + pack.record);
            return false;
        }
        Theme theme = ParseTheme(pack.theme, text.str());
        // A new smith for each pack, so word uses start from zero. The shared seed does no harm,
        // as the theme's key is part of the label each level's seed is made from.
        LevelSmith smith("it", {theme}, {}, *blocklist, seed);
        std::optional<std::vector<BuiltLevel>> levels =
            smith.BuildThemeLevels(theme, kCategoryLevels, kCategoryFirstShape, kCategoryShapeStep);
        if (!levels) return false;
        std::vector<std::string> names;
        for (std::size_t i = 0; i < levels->size(); ++i) {
            names.push_back(pack.record + "_" + std::to_string(i + 1));
            if (!WriteText(root / pack.record / (names.back() + ".json"), (*levels)[i].level.ToJsonText())) return false;
        }
        // The ordered kind keeps keys as they are added; the plain json type would sort them.
        nlohmann::ordered_json asset;
        asset["<CategoryName>k__BackingField"] = theme.title;
        asset["<NumbersOfLevelCompleted>k__BackingField"] = 0;
        asset["<CurrentLevelIndex>k__BackingField"] = 0;
        asset["<CategoryPrice>k__BackingField"] = pack.price;
        asset["<IsCategoryUnlocked>k__BackingField"] = false;
        asset["<IsCAtegoryCompletd>k__BackingField"] = false;
        asset["<GameLevelsNames>k__BackingField"] = names;
        asset["<Backgrounds>k__BackingField"] = pack.backgrounds;
        asset["CategoryIcon"] = pack.icon;
        asset["currentLevelData"] = {{"instanceID", 0}};
        // Written after the levels, so an asset does not name a level that failed to be written.
        if (!WriteText(root / (pack.record + ".json"), asset.dump(2))) return false;
        engine::Log::Info("levelsmith: category " + pack.record + ": " + std::to_string(levels->size()) + " levels");
    }
    return true;
}

}  // namespace levelsmith
