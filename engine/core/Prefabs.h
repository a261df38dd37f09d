#pragma once
// Templates ("prefabs") built by code and instantiated by name: popups, list
// cells, stars, bars. A template is a function that fills a fresh root object
// with its components and children; Instantiate runs it inside an activation
// batch, so every Awake sees the whole template, and names the new root after
// the last part of the template name ("Popup/PopupGeneric" -> "PopupGeneric").
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Scene;

namespace Prefabs {

using Builder = std::function<void(GameObject& root)>;

// Registers (or replaces) a template.
void Register(std::string name, Builder build);
bool Has(std::string_view name);
std::vector<std::string> Names();
// Forgets one template, or all of them (tests).
void Unregister(std::string_view name);
void Clear();

// A new instance as the last child of `parent`; null (logged) for an unknown name.
GameObject* Instantiate(std::string_view name, GameObject& parent);
// A new instance as a root object of `scene`.
GameObject* Instantiate(std::string_view name, Scene& scene);

// "Popup/PopupGeneric" -> "PopupGeneric".
std::string_view InstanceName(std::string_view templateName);

}  // namespace Prefabs
}  // namespace engine
