/*
 * Owns a scene's root objects in creation order, which is also the order a path search tries them.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
    // Later roots first, like children.
    while (!roots_.empty()) roots_.pop_back();
}

GameObject& Scene::CreateObject(std::string name, bool active) {
    auto object = std::make_unique<GameObject>(std::move(name), *this);
    GameObject& ref = *object;
    roots_.push_back(std::move(object));
    ref.activeSelf_ = !active;  // SetActive below flips it and runs the callbacks
    ref.SetActive(active);
    return ref;
}

GameObject* Scene::FindByPath(std::string_view path) const {
    // For "Canvas/Grid" the slash is at 6, so the root name is "Canvas" and FindChild gets "Grid".
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->Name() != rootName || root->IsDestroyPending()) continue;
        if (slash == std::string_view::npos) return root.get();
        // A miss here moves on to later roots, since several may share a name.
        if (GameObject* found = root->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace engine
