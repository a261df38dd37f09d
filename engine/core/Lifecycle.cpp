/*
 * Turns changes of activity into component callbacks and guards their order with flags on each
 * component: Awake once, OnEnable and OnDisable in pairs, Start once before Update. Callbacks can
 * change the tree, so the walks go over copied lists of Ref handles and check each one again
 * before use. Inside an activation batch, waking goes into one shared queue, which the end of the
 * outermost batch drains.
 */
#include "engine/core/Lifecycle.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/time/RoutineScheduler.h"

namespace engine {
namespace {
int g_batchDepth = 0;
std::vector<Ref<Component>> g_batchQueue;
}  // namespace

void Lifecycle::Wake(Component& c) {
    if (c.awoken_ || c.destroyPending_) return;
    // Set before the call, so that an activation caused by Awake itself does not run Awake again.
    c.awoken_ = true;
    c.Awake();
}

void Lifecycle::Enable(Component& c) {
    if (c.enabledCalled_ || !c.enabled_ || c.destroyed_ || !c.owner_->activeInHierarchy()) return;
    c.enabledCalled_ = true;
    c.OnEnable();
    if (!c.started_) SceneManager::Instance().QueueStart(c);
}

void Lifecycle::Disable(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    c.OnDisable();
}

void Lifecycle::ComponentAdded(Component& c) {
    if (!c.owner_->activeInHierarchy()) return;  // wakes when the object first activates
    if (g_batchDepth > 0) { g_batchQueue.emplace_back(&c); return; }
    Wake(c);
    Enable(c);
}

void Lifecycle::Activated(GameObject& object) {
    if (g_batchDepth > 0) {
        for (const auto& c : object.components_) g_batchQueue.emplace_back(c.get());
    } else {
        // Copy: a component's Awake may add components to its own object.
        std::vector<Ref<Component>> list;
        for (const auto& c : object.components_) list.emplace_back(c.get());
        for (auto& ref : list) {
            Component* c = ref.Get();
            if (!c || !object.activeInHierarchy()) continue;
            Wake(*c);
            if (object.activeInHierarchy()) Enable(*c);
        }
    }
    // Listed only now, so children made by the callbacks above are visited too; the flags keep
    // those already awake from a second call.
    std::vector<Ref<GameObject>> children;
    for (const auto& child : object.children_) children.emplace_back(child.get());
    for (auto& ref : children)
        if (GameObject* child = ref.Get(); child && child->activeInHierarchy()) Activated(*child);
}

void Lifecycle::Deactivated(GameObject& object) {
    std::vector<Ref<Component>> list;
    for (const auto& c : object.components_) list.emplace_back(c.get());
    for (auto& ref : list)
        if (Component* c = ref.Get()) {
            RoutineScheduler::Instance().StopRoutinesOf(c);
            Disable(*c);
        }
    std::vector<Ref<GameObject>> children;
    for (const auto& child : object.children_) children.emplace_back(child.get());
    // The whole subtree's activeInHierarchy flags are already false here, so activeSelf picks the
    // children that were on; one switched off by itself got its OnDisable earlier.
    for (auto& ref : children)
        if (GameObject* child = ref.Get(); child && child->activeSelf()) Deactivated(*child);
}

void Lifecycle::ComponentEnabledChanged(Component& c) {
    // A component not yet awake is left to its activation, since OnEnable must not come before
    // Awake.
    if (!c.owner_->activeInHierarchy() || !c.awoken_) return;
    if (c.enabled_) Enable(c);
    else Disable(c);
}

void Lifecycle::ComponentDestroyed(Component& c) {
    if (c.destroyed_) return;
    // Runs first so that OnDisable precedes OnDestroy; a component that never woke gets no
    // OnDestroy.
    Disable(c);
    c.destroyed_ = true;
    RoutineScheduler::Instance().ForgetOwner(&c);
    if (c.awoken_) c.OnDestroy();
}

// Something already marked for destruction neither starts nor updates.
bool Lifecycle::Leaving(const Component& c) { return c.destroyed_ || c.destroyPending_ || c.owner_->IsDestroyPending(); }

void Lifecycle::CallStart(Component& c) {
    if (c.started_ || !c.isActiveAndEnabled() || Leaving(c)) return;
    c.started_ = true;
    c.Start();
}
void Lifecycle::CallUpdate(Component& c) {
    if (c.started_ && c.isActiveAndEnabled() && !Leaving(c)) c.Update();
}
void Lifecycle::CallLateUpdate(Component& c) {
    if (c.started_ && c.isActiveAndEnabled() && !Leaving(c)) c.LateUpdate();
}
// Only awoken_ and destroyed_ are checked, so disabled and inactive components hear this too.
void Lifecycle::CallPause(Component& c, bool paused) {
    if (c.awoken_ && !c.destroyed_) c.OnApplicationPause(paused);
}
void Lifecycle::CallFocus(Component& c, bool focused) {
    if (c.awoken_ && !c.destroyed_) c.OnApplicationFocus(focused);
}
bool Lifecycle::IsStarted(const Component& c) { return c.started_; }

void Lifecycle::BeginBatch() { ++g_batchDepth; }
void Lifecycle::EndBatch() {
    if (--g_batchDepth > 0) return;
    // Components may be queued more than once (added, then their object activated).
    while (!g_batchQueue.empty()) {
        std::vector<Ref<Component>> queue;
        // The depth is already 0, so callbacks below act at once. Swapping leaves the shared queue
        // empty for a batch that a callback opens, and keeps this loop's vector unchanged.
        queue.swap(g_batchQueue);
        for (auto& ref : queue) {
            Component* c = ref.Get();
            if (!c || !c->owner_->activeInHierarchy()) continue;
            Wake(*c);
            Enable(*c);
        }
    }
}
bool Lifecycle::InBatch() { return g_batchDepth > 0; }

ActivationBatch::ActivationBatch() { Lifecycle::BeginBatch(); }
ActivationBatch::~ActivationBatch() { Lifecycle::EndBatch(); }

}  // namespace engine
