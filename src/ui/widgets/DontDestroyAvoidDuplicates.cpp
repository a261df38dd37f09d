/*
 * Builds an identity from name and position in Awake, then in Start either destroys its own
 * object, when a twin is found under the scene roots, or hands it to the scene manager to persist.
 * The identity is fixed in Awake, so moving the object later does not change it.
 */
#include "ui/widgets/DontDestroyAvoidDuplicates.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"

void DontDestroyAvoidDuplicates::Awake() {
    const engine::Vec3 p = transform().position();
    char position[96];
    // Rounded to two decimals: heights of 1.501 and 1.504 both read 1.50 and count as the same
    // place.
    std::snprintf(position, sizeof position, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
    objectId_ = gameObject().Name() + position;
}

bool DontDestroyAvoidDuplicates::HasTwin() const {
    bool found = false;
    engine::SceneManager::Instance().ForEachRoot([&](const engine::GameObject& root) {
        // A return leaves only this callback, not the walk over the roots, so the remaining roots
        // are skipped here.
        if (found) return;
        for (const DontDestroyAvoidDuplicates* other : root.GetComponentsInChildren<DontDestroyAvoidDuplicates>()) {
            // A copy already on its way out does not count: of two copies
            // starting together, the second keeps its object.
            if (other == this || other->gameObject().IsDestroyPending()) continue;
            if (other->ObjectID() == objectId_) {
                found = true;
                return;
            }
        }
    });
    return found;
}

void DontDestroyAvoidDuplicates::Start() {
    if (HasTwin()) {
        engine::Destroy(&gameObject());
        return;
    }
    engine::SceneManager::Instance().DontDestroyOnLoad(gameObject());
}
