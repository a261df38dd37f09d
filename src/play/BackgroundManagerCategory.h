#pragma once
// The category scene's background: the selected category's picture at
// CurrentLevelIndex / changeBackgroundEveryXLevels (fraction dropped), the
// last one once they run out. A step below 1 counts as 1 and a category
// without pictures keeps the scene's own backdrop (both logged).
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"

class GameData;

class BackgroundManagerCategory : public engine::Component {
public:
    std::int32_t changeBackgroundEveryXLevels = 1;

    static std::optional<std::size_t> BackgroundIndex(std::int32_t currentLevelIndex, std::int32_t everyXLevels,
                                                      std::size_t count);
    std::optional<std::size_t> currentIndex() const { return currentIndex_; }
    const std::string& currentBackground() const { return current_; }
    void Describe(nlohmann::json& out) const override;

protected:
    void Start() override;

private:
    GameData* _gameData = nullptr;
    std::optional<std::size_t> currentIndex_;
    std::string current_;
};
