#include "play/ScenePlayContext.h"

#include <string>

#include <nlohmann/json.hpp>

#include "play/modes/PlayMode.h"

void ScenePlayContext::Describe(nlohmann::json& out) const {
    if (context && context->mode) out["mode"] = std::string(context->mode->Name());
}
