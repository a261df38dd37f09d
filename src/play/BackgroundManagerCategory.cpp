/*
 * Picks one picture from the selected category's list by the player's position and puts it on the
 * RawImage of the same object. Start does this once: it takes the category from the shared game
 * data, turns its position into an index with BackgroundIndex, and has BackgroundManager load the
 * picture at that class's texture size. Each early return leaves the image untouched.
 */
#include "play/BackgroundManagerCategory.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "play/BackgroundManager.h"
#include "progress/Category.h"
#include "progress/GameData.h"
#include "progress/GameDataUtility.h"

std::optional<std::size_t> BackgroundManagerCategory::BackgroundIndex(std::int32_t currentLevelIndex,
                                                                      std::int32_t everyXLevels, std::size_t count) {
    // With no pictures, count - 1 below would be -1 and turn into a huge index once cast to
    // size_t.
    if (count == 0) return std::nullopt;
    const std::int64_t step = std::max<std::int32_t>(everyXLevels, 1);
    // The position is used as it stands, without the minus one of BackgroundManager's rule. With a
    // step of 3 and 4 pictures, position 7 gives 7 / 3 = 2, and position 20 gives 6, which is held
    // to 3.
    const std::int64_t index = std::max<std::int64_t>(currentLevelIndex, 0) / step;
    return static_cast<std::size_t>(std::min<std::int64_t>(index, static_cast<std::int64_t>(count) - 1));
}

void BackgroundManagerCategory::Start() {
    _gameData = &GameData::Shared();
    const Category* category = _gameData->Modes().currentSelectedCategory();
    if (!category) {
        engine::Log::Warning("BackgroundManagerCategory: no category selected; the scene keeps its own background");
        return;
    }
    if (changeBackgroundEveryXLevels < 1)
        engine::Log::Warning("BackgroundManagerCategory: a background every " +
                             std::to_string(changeBackgroundEveryXLevels) + " levels is read as every level");
    currentIndex_ = BackgroundIndex(category->CurrentLevelIndex(), changeBackgroundEveryXLevels,
                                    category->Backgrounds().size());
    if (!currentIndex_) {
        engine::Log::Warning("BackgroundManagerCategory: \"" + category->name() +
                             "\" has no backgrounds; the scene keeps its own");
        return;
    }
    // Stored before the surface and the texture are checked, so Describe names the chosen picture
    // even when it could not be shown.
    current_ = category->Backgrounds()[*currentIndex_];
    auto* surface = gameObject().GetComponent<engine::RawImage>();
    if (!surface) {
        engine::Log::Error("BackgroundManagerCategory: no RawImage on \"" + gameObject().Name() + "\"");
        return;
    }
    if (auto texture = BackgroundManager::LoadTexture(current_, BackgroundManager::kTextureWidth,
                                                      BackgroundManager::kTextureHeight))
        surface->SetTexture(std::move(texture));
}

void BackgroundManagerCategory::Describe(nlohmann::json& out) const {
    if (!current_.empty()) out["background"] = current_;
}
