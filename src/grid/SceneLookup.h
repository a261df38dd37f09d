#pragma once
// Finding the one component of a kind that a scene holds (the grid queries,
// the bar's colour source, the star animation): the first in scene order,
// inactive objects included, so it does not matter which of them woke first.
// For what a scene template did not hand over; the game's one lookup.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

template <class T>
T* FindInScene(const engine::Scene& scene) {
    for (const auto& root : scene.RootObjects())
        if (T* found = root->GetComponentInChildren<T>(true)) return found;
    return nullptr;
}

template <class T>
T* FindInScene(const engine::GameObject& anyObjectOfTheScene) {
    return FindInScene<T>(anyObjectOfTheScene.GetScene());
}
