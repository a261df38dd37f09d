/*
 * Passes on the answers of the held context's mode; with no context, the level is not kept in the
 * play file.
 */
#include "play/ScenePlayContext.h"

#include <string>

#include <nlohmann/json.hpp>

#include "play/modes/PlayMode.h"

bool ScenePlayContext::KeepsLevelInPlayFile() const { return context && context->mode->KeepsLevelInPlayFile(); }

void ScenePlayContext::Describe(nlohmann::json& out) const {
    if (context && context->mode) out["mode"] = std::string(context->mode->Name());
}
