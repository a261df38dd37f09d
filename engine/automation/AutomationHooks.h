#pragma once
// What the automation protocol needs from the rest of the engine. Input,
// rendering and storage plug their parts in here when they start, so the
// protocol itself depends on none of them.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"

namespace engine {

class GameObject;

enum class TouchPhaseCommand { Began, Moved, Ended };

struct AutomationHooks {
    // Feed the same path as real touches (screen pixels, y down).
    std::function<void(TouchPhaseCommand, Vec2)> touch;
    std::function<void()> back;
    std::function<void(const std::string&)> text;
    // The object's rectangle on screen in pixels, y down (nullopt: not laid out).
    std::function<std::optional<Rect>(const GameObject&)> screenRect;
    std::function<bool(const std::string&)> screenshot;
    // Runs one frame of the given seconds; unset, the application steps it
    // undrawn (headless). A window sets it so that a session's frames are drawn
    // and presented.
    std::function<void(float)> step;
    std::function<nlohmann::json()> preferences;
    // Extra dumps by name ("records" -> the game's shared records, ...).
    std::map<std::string, std::function<nlohmann::json()>> dumps;
    // Commands the game adds ("lang it"), by name: `usage` goes into the
    // help text; `run` fills the answer and returns nothing, or returns an
    // error message (the command then fails and the session goes on).
    struct Command {
        std::string usage;
        std::function<std::optional<std::string>(const std::vector<std::string>& args, nlohmann::json& answer)> run;
    };
    std::map<std::string, Command> commands;

    static AutomationHooks& Shared();
};

}  // namespace engine
