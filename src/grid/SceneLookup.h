#pragma once
// Finding the one component of a kind that a scene holds (the grid queries,
// the bar's colour source): the first in scene order, inactive objects
// included, so it does not matter which of them woke first.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

template <class T>
T* FindInScene(const engine::GameObject& anyObjectOfTheScene) {
    for (const auto& root : anyObjectOfTheScene.GetScene().RootObjects())
        if (T* found = root->GetComponentInChildren<T>(true)) return found;
    return nullptr;
}
