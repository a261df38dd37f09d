#pragma once
// Finding the one component of a kind that a scene holds: the first in scene
// order, inactive objects included, so it does not matter which of them woke
// first. T may be an interface a component implements. For what a scene's
// template did not hand over.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

template <class T>
T* FindInScene(const Scene& scene) {
    for (const auto& root : scene.RootObjects())
        if (T* found = root->GetComponentInChildren<T>(true)) return found;
    return nullptr;
}

template <class T>
T* FindInScene(const GameObject& anyObjectOfTheScene) {
    return FindInScene<T>(anyObjectOfTheScene.GetScene());
}

}  // namespace engine
