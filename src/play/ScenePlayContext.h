#pragma once
// Keeps a scene's play context for whatever is made in the scene after its
// template ran (popups, late components): they find it with PlayContextOf.
// It also tells the saves made outside the scene's components whether the
// scene's level belongs in "levelData.json" (its mode's answer).
// Lives on the root object "PlayContext" that RegisterPlayScene makes.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "play/PlayContext.h"
#include "progress/LevelInPlayFilePolicy.h"

class ScenePlayContext final : public engine::Component, public LevelInPlayFilePolicy {
public:
    static constexpr const char* kObjectName = "PlayContext";

    std::shared_ptr<PlayContext> context;

    bool KeepsLevelInPlayFile() const override;
    void Describe(nlohmann::json& out) const override;  // the mode's name
};
