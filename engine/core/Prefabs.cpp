/*
 * Maps template names to builder functions and turns a name into a live object tree. Both
 * Instantiate overloads go through Build and differ only in where the root is created: under a
 * parent or in a scene. Build looks the name up before making anything, so an unknown name leaves
 * no empty object behind.
 */
#include "engine/core/Prefabs.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine::Prefabs {
namespace {

// The registry of the process: templates are code, registered at start-up.
std::map<std::string, Builder, std::less<>>& Registry() {
    // Created on first use, so registering from another file's static initialiser works;
    // std::less<> lets a string_view be looked up without making a string.
    static std::map<std::string, Builder, std::less<>> registry;
    return registry;
}

const Builder* Find(std::string_view name) {
    const auto& registry = Registry();
    const auto it = registry.find(name);
    if (it == registry.end()) {
        Log::Error("Prefabs: no template named \"" + std::string(name) + "\"");
        return nullptr;
    }
    return &it->second;
}

// The builder is copied first: a template may register others while it runs.
template <class MakeRoot>
GameObject* Build(std::string_view name, MakeRoot&& makeRoot) {
    const Builder* found = Find(name);
    if (!found) return nullptr;
    const Builder build = *found;
    // Destroyed on return, after the builder has run; that is when Awake and OnEnable come, unless
    // an outer batch is still open.
    ActivationBatch batch;
    GameObject& root = makeRoot(std::string(InstanceName(name)));
    build(root);
    return &root;
}

}  // namespace

void Register(std::string name, Builder build) {
    // Calling an empty std::function throws, so it is refused here instead of failing at
    // Instantiate.
    if (!build) {
        Log::Error("Prefabs: template \"" + name + "\" has no builder");
        return;
    }
    Registry()[std::move(name)] = std::move(build);
}

bool Has(std::string_view name) { return Registry().find(name) != Registry().end(); }

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& [name, _] : Registry()) names.push_back(name);
    return names;
}

void Unregister(std::string_view name) {
    auto& registry = Registry();
    if (const auto it = registry.find(name); it != registry.end()) registry.erase(it);
}

void Clear() { Registry().clear(); }

std::string_view InstanceName(std::string_view templateName) {
    // The result is a view into the argument and lives no longer than its text; a name ending in
    // '/' gives an empty one.
    const auto slash = templateName.rfind('/');
    return slash == std::string_view::npos ? templateName : templateName.substr(slash + 1);
}

GameObject* Instantiate(std::string_view name, GameObject& parent) {
    return Build(name, [&](std::string rootName) -> GameObject& { return parent.AddChild(std::move(rootName)); });
}

GameObject* Instantiate(std::string_view name, Scene& scene) {
    return Build(name, [&](std::string rootName) -> GameObject& { return scene.CreateObject(std::move(rootName)); });
}

}  // namespace engine::Prefabs
