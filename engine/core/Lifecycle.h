#pragma once
// Internal: the rules that move components through their life cycle.
// Only GameObject, Component and SceneManager call these.
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;
class GameObject;

class Lifecycle {
public:
    // Object became active in the hierarchy: Awake (once) and OnEnable, subtree pre-order.
    static void Activated(GameObject& object);
    // Object stopped being active in the hierarchy: OnDisable for the subtree, routines stopped.
    static void Deactivated(GameObject& object);
    // A component was added to an active object, or enabled/disabled.
    static void ComponentAdded(Component& component);
    static void ComponentEnabledChanged(Component& component);
    // Runs OnDisable (when enabled) and OnDestroy (when awake) for a component being destroyed.
    static void ComponentDestroyed(Component& component);

    static void CallStart(Component& component);
    static void CallUpdate(Component& component);
    static void CallLateUpdate(Component& component);
    static void CallPause(Component& component, bool paused);
    static void CallFocus(Component& component, bool focused);
    static bool IsStarted(const Component& component);

    // Activation batches (see ActivationBatch).
    static void BeginBatch();
    static void EndBatch();
    static bool InBatch();

private:
    static void Wake(Component& component);
    static void Enable(Component& component);
    static void Disable(Component& component);
    static bool Leaving(const Component& component);
};

}  // namespace engine
