#pragma once
// The first object of a scene with this name, inactive ones included, in
// scene order (roots first, then depth first). For the few targets a
// template names rather than hands over ("LightBulbIcon", "HiddenWordIcon").
#include <string_view>

namespace engine {
class GameObject;
}

engine::GameObject* SceneObjectNamed(const engine::GameObject& anyObjectOfTheScene, std::string_view name);
