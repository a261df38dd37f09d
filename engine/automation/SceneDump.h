#pragma once
// The scene tree as JSON: names, active flags, component types, screen
// rectangles and whatever each component describes of itself.
#include <nlohmann/json_fwd.hpp>

namespace engine {

class GameObject;

nlohmann::json DumpObject(const GameObject& object);
// Every root of the active scene and the persistent objects.
nlohmann::json DumpScenes();

}  // namespace engine
