/*
 * Picks one background when the scene starts and puts it on the RawImage of its own object. The
 * drawn index is kept for Describe, and stays empty when the list is empty.
 */
#include "match/MultiplayerBackgroundManager.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "play/BackgroundManager.h"

void MultiplayerBackgroundManager::Start() {
    if (backgrounds.empty()) {
        engine::Log::Warning("MultiplayerBackgroundManager: no backgrounds set; the scene keeps its own");
        return;
    }
    // Stored before the surface and the texture are checked, so Describe names the choice even
    // when nothing could be drawn.
    currentIndex_ = static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(backgrounds.size())));
    auto* surface = gameObject().GetComponent<engine::RawImage>();
    if (!surface) {
        engine::Log::Error("MultiplayerBackgroundManager: no RawImage on \"" + gameObject().Name() + "\"");
        return;
    }
    // A null texture leaves the surface as it was.
    if (auto texture = BackgroundManager::LoadTexture(backgrounds[*currentIndex_], BackgroundManager::kTextureWidth,
                                                      BackgroundManager::kTextureHeight))
        surface->SetTexture(std::move(texture));
}

void MultiplayerBackgroundManager::Describe(nlohmann::json& out) const {
    if (currentIndex_) out["background"] = backgrounds[*currentIndex_];
}
