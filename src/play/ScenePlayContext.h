#pragma once
// Keeps a scene's play context for whatever is made in the scene after its
// template ran (popups, late components): they find it with PlayContextOf.
// Lives on the root object "PlayContext" that RegisterPlayScene makes.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "play/PlayContext.h"

class ScenePlayContext final : public engine::Component {
public:
    static constexpr const char* kObjectName = "PlayContext";

    std::shared_ptr<PlayContext> context;

    void Describe(nlohmann::json& out) const override;  // the mode's name
};
