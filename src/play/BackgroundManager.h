#pragma once
// Shows the scene's background for the player's progress: a new picture
// every `changeBackgroundEveryXLevels` classic levels, the last one staying
// once they run out. When the scene starts the chosen SVG picture is drawn
// into a texture for the RawImage on the same object.
//
//   index = (LevelsCompleted - 1) / changeBackgroundEveryXLevels, fraction
//   dropped, then held within the list (below 0 the first, past the end the last).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Texture2D;
}

class BackgroundManager : public engine::Component {
public:
    // The backgrounds shipped under "Backgrounds/", in the order they appear.
    static std::vector<std::string> ShippedBackgrounds();
    // Pixel size the pictures are drawn at (portrait, half the reference screen).
    static constexpr int kTextureWidth = 540;
    static constexpr int kTextureHeight = 960;

    // Resource paths of SVG pictures, set in the scene.
    std::vector<std::string> backgrounds;
    std::int32_t changeBackgroundEveryXLevels = 1;

    // The rule above; none for an empty list. A step below 1 counts as 1.
    static std::optional<std::size_t> BackgroundIndex(std::int32_t levelsCompleted, std::int32_t everyXLevels,
                                                      std::size_t count);
    // The SVG resource drawn to fill width x height; null (logged) when it
    // is missing or cannot be read. Read from the data folder's cache when an
    // earlier launch drew the same document at this size; otherwise drawn and
    // cached (a damaged or foreign cache file is drawn again and replaced).
    static std::shared_ptr<engine::Texture2D> LoadTexture(const std::string& resourcePath, int width, int height);
    // Where that picture is cached; empty without a data folder or document.
    static std::filesystem::path CacheFile(const std::string& resourcePath, int width, int height);

    // The index shown; none before the scene started or without pictures.
    std::optional<std::size_t> currentIndex() const { return currentIndex_; }

    void Describe(nlohmann::json& out) const override;

protected:
    void Start() override;

private:
    static std::shared_ptr<engine::Texture2D> Rasterise(const std::string& resourcePath, int width, int height);

    std::optional<std::size_t> currentIndex_;
};
