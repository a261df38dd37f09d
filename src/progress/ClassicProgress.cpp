/*
 * Moves the player along an ordered list of level names with two records, a count starting at 1
 * and the current name. UserCompletedLevel steps both, while LevelAtProgress derives a name from
 * the count alone.
 */
#include "progress/ClassicProgress.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "engine/base/Log.h"
#include "progress/SaturatingAdd.h"

bool ClassicProgress::Lists(const std::string& levelName) const {
    return std::ranges::find(gameLevelsNames_, levelName) != gameLevelsNames_.end();
}

bool ClassicProgress::AddLaterShippedLevels(const std::vector<std::string>& shipped) {
    // The size test must come before std::equal, which would otherwise read past the end of a
    // shorter shipped list.
    if (gameLevelsNames_.empty() || shipped.size() <= gameLevelsNames_.size() ||
        !std::equal(gameLevelsNames_.begin(), gameLevelsNames_.end(), shipped.begin()))
        return false;
    gameLevelsNames_.insert(gameLevelsNames_.end(), shipped.begin() + static_cast<std::ptrdiff_t>(gameLevelsNames_.size()),
                            shipped.end());
    return true;
}

std::string ClassicProgress::LevelAtProgress() const {
    if (gameLevelsNames_.empty()) return {};
    // With 3 levels, a count of 4 gives 3 % 3 = 0, the first again; a count of 0 or less is raised
    // to 1 and also gives index 0.
    const auto completed = static_cast<std::size_t>(std::max(levelsCompleted_, 1) - 1);
    return gameLevelsNames_[completed % gameLevelsNames_.size()];
}

void ClassicProgress::UserCompletedLevel() {
    levelsCompleted_ = SaturatingAdd(levelsCompleted_, 1);
    if (gameLevelsNames_.empty()) {
        engine::Log::Error("game data: no classic levels listed; the current level stays \"" + currentLevelName_ +
                           "\"");
        return;
    }
    // The step goes by name, not by count, so a current name set separately decides what comes
    // next.
    auto current = std::ranges::find(gameLevelsNames_, currentLevelName_);
    if (current == gameLevelsNames_.end() || std::next(current) == gameLevelsNames_.end())
        currentLevelName_ = gameLevelsNames_.front();
    else
        currentLevelName_ = *std::next(current);
}
