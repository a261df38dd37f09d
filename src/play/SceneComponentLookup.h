#pragma once
// Finding a partner component anywhere in the loaded scenes, for the fields a
// scene template may leave unset. Active objects only, scene order, the
// active scene before the persistent one.
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

template <class T>
T* FindComponentInScene() {
    T* found = nullptr;
    engine::SceneManager::Instance().ForEachRoot([&found](engine::GameObject& root) {
        if (!found && root.activeInHierarchy()) found = root.GetComponentInChildren<T>();
    });
    return found;
}
