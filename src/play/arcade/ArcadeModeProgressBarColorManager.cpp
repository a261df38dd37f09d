/*
 * Draws one colour from the configured level palette and gives it to both images, keeping it in
 * rndColor. Without a palette the images and rndColor stay as they were.
 */
#include "play/arcade/ArcadeModeProgressBarColorManager.h"

#include <vector>

#include "engine/base/Random.h"
#include "engine/ui/Image.h"
#include "grid/LevelColorPallet.h"
#include "grid/LevelUIConfiguration.h"

void ArcadeModeProgressBarColorManager::Start() {
    const LevelUIConfiguration& configuration = LevelUIConfiguration::Load();
    if (!configuration.levelColorPallet) return;
    const std::vector<engine::Color>& colours = configuration.levelColorPallet->colorsPallet;
    // An empty palette offers no index to draw.
    if (colours.empty()) return;
    rndColor = colours[static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(colours.size())))];
    // Each image is optional; a missing one does not stop the other from being tinted.
    if (engine::Image* bar = _filledBackground.Get()) bar->SetColor(rndColor);
    if (engine::Image* border = _filledBackgroundLineBorder.Get()) border->SetColor(rndColor);
}
