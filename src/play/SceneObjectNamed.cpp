/*
 * Searches a scene's roots in order, testing each object before its children, and returns the
 * first match or null.
 */
#include "play/SceneObjectNamed.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace {

engine::GameObject* Search(engine::GameObject& object, std::string_view name) {
    // Skips the whole subtree too, so no caller is handed a target that is about to go.
    if (object.IsDestroyPending()) return nullptr;
    if (object.Name() == name) return &object;
    for (const auto& child : object.Children())
        if (engine::GameObject* found = Search(*child, name)) return found;
    return nullptr;
}

}  // namespace

engine::GameObject* SceneObjectNamed(const engine::GameObject& anyObjectOfTheScene, std::string_view name) {
    for (const auto& root : anyObjectOfTheScene.GetScene().RootObjects())
        if (engine::GameObject* found = Search(*root, name)) return found;
    return nullptr;
}
