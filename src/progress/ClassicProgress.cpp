#include "progress/ClassicProgress.h"

#include <algorithm>
#include <iterator>

#include "engine/platform/Log.h"
#include "progress/SaturatingAdd.h"

void ClassicProgress::UserCompletedLevel() {
    levelsCompleted_ = SaturatingAdd(levelsCompleted_, 1);
    if (gameLevelsNames_.empty()) {
        engine::Log::Error("game data: no classic levels listed; the current level stays \"" + currentLevelName_ + "\"");
        return;
    }
    auto current = std::ranges::find(gameLevelsNames_, currentLevelName_);
    if (current == gameLevelsNames_.end() || std::next(current) == gameLevelsNames_.end())
        currentLevelName_ = gameLevelsNames_.front();
    else
        currentLevelName_ = *std::next(current);
}
