/*
 * Holds one replaceable active scene and one persistent scene, and drives the components in both.
 * LoadScene only records a name; ProcessPendingLoad passes it to LoadSceneNow, which tears down
 * the active scene, runs the registered builder on a new one and raises activeSceneChanged. Queued
 * destruction likewise waits for ProcessDestroyed. The start and destroy queues hold weak Ref
 * handles, so an entry whose target has died in the meantime is skipped.
 */
#include "engine/core/SceneManager.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"

namespace engine {

SceneManager::SceneManager() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManager& SceneManager::Instance() {
    static SceneManager instance;
    return instance;
}

void SceneManager::Register(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }
bool SceneManager::IsRegistered(const std::string& name) const { return builders_.count(name) > 0; }
std::vector<std::string> SceneManager::RegisteredNames() const {
    std::vector<std::string> names;
    for (const auto& [name, _] : builders_) names.push_back(name);
    return names;
}

std::string SceneManager::ActiveSceneName() const { return active_ ? active_->name() : std::string{}; }

bool SceneManager::LoadScene(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Error("SceneManager: no scene named \"" + name + "\"");
        return false;
    }
    // One slot, not a queue: a second request before the load happens replaces the first.
    pendingLoad_ = name;
    return true;
}

void SceneManager::ProcessPendingLoad() {
    if (pendingLoad_.empty()) return;
    // Emptied before loading, so a LoadScene call made by a callback or builder during this load
    // is kept for the next round.
    std::string name = std::move(pendingLoad_);
    pendingLoad_.clear();
    LoadSceneNow(name);
}

void SceneManager::UnloadActive() {
    if (!active_) return;
    // Everything goes: disable and destroy callbacks first, then the memory.
    for (const auto& root : active_->RootObjects()) Teardown(*root);
    active_.reset();
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        Log::Error("SceneManager: no scene named \"" + name + "\"");
        return false;
    }
    // Read before UnloadActive, after which there is no active scene to ask; the first load
    // reports an empty previous name.
    const std::string previous = ActiveSceneName();
    UnloadActive();
    ProcessDestroyed();  // anything queued in the old scene is gone already
    active_ = std::make_unique<Scene>(name);
    {
        // The inner scope closes the batch before the event is raised, so the new objects have had
        // their Awake and OnEnable when handlers run.
        ActivationBatch batch;
        it->second(*active_);
    }
    Log::Debug("SceneManager: loaded " + name);
    activeSceneChanged.Raise(previous, name);
    return true;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    // Only roots sit in a scene's list, so a child takes its whole tree along.
    GameObject* root = &object;
    while (root->Parent()) root = root->Parent();
    if (&root->GetScene() == persistent_.get()) return;
    Scene& from = root->GetScene();
    for (auto it = from.roots_.begin(); it != from.roots_.end(); ++it) {
        if (it->get() != root) continue;
        // Ownership moves out first, because erasing the slot would otherwise destroy the object.
        auto owned = std::move(*it);
        from.roots_.erase(it);
        owned->SetSceneRecursive(*persistent_);
        persistent_->roots_.push_back(std::move(owned));
        return;
    }
}

void SceneManager::QueueStart(Component& component) { pendingStart_.emplace_back(&component); }

void SceneManager::RunStarts() {
    // Starts may enable more components; run until none is waiting.
    while (!pendingStart_.empty()) {
        // Swapping leaves the member list free for QueueStart calls made during a Start; those
        // form the next batch and do not disturb this loop.
        std::vector<Ref<Component>> batch;
        batch.swap(pendingStart_);
        for (auto& ref : batch)
            if (Component* c = ref.Get()) Lifecycle::CallStart(*c);
    }
}

namespace {
// Lists parents before their children; an inactive object cuts off its whole subtree.
void Collect(GameObject& object, std::vector<Component*>& out) {
    if (!object.activeInHierarchy()) return;
    const auto& components = object.Components();
    for (std::size_t i = 1; i < components.size(); ++i)  // [0] is the transform: nothing to update
        if (components[i]->enabled() && Lifecycle::IsStarted(*components[i])) out.push_back(components[i].get());
    for (const auto& child : object.Children()) Collect(*child, out);
}
}  // namespace

// Destruction is deferred to the end of the frame and loads happen after the
// update passes, so the raw pointers collected here stay valid for the pass.
void SceneManager::RunUpdates() {
    // The list is complete before the first update, so a component added during the pass waits for
    // a later one.
    frameList_.clear();
    ForEachRoot([&](GameObject& root) { Collect(root, frameList_); });
    inUpdatePass_ = true;
    for (Component* c : frameList_) Lifecycle::CallUpdate(*c);
    inUpdatePass_ = false;
}

void SceneManager::RunLateUpdates() {
    // Gathered again, so objects switched off during the update pass are left out.
    frameList_.clear();
    ForEachRoot([&](GameObject& root) { Collect(root, frameList_); });
    inUpdatePass_ = true;
    for (Component* c : frameList_) Lifecycle::CallLateUpdate(*c);
    inUpdatePass_ = false;
}

void SceneManager::BroadcastPause(bool paused) {
    // Handles instead of raw pointers, since one callback may destroy a component further down the
    // list. Inactive objects are included.
    std::vector<Ref<Component>> all;
    ForEachRoot([&](GameObject& root) {
        for (Component* c : root.GetComponentsInChildren<Component>(true)) all.emplace_back(c);
    });
    for (auto& ref : all)
        if (Component* c = ref.Get()) Lifecycle::CallPause(*c, paused);
}

void SceneManager::BroadcastFocus(bool focused) {
    std::vector<Ref<Component>> all;
    ForEachRoot([&](GameObject& root) {
        for (Component* c : root.GetComponentsInChildren<Component>(true)) all.emplace_back(c);
    });
    for (auto& ref : all)
        if (Component* c = ref.Get()) Lifecycle::CallFocus(*c, focused);
}

void SceneManager::EnqueueDestroy(GameObject& object) {
    // The mark shows at once, although the memory stays until the queue is processed;
    // Scene::FindByPath already skips a marked root.
    object.destroyPending_ = true;
    destroyObjects_.emplace_back(&object);
}

void SceneManager::EnqueueDestroy(Component& component) {
    component.destroyPending_ = true;
    destroyComponents_.emplace_back(&component);
}

// Disable and destroy callbacks for a whole subtree, before its memory goes.
void SceneManager::Teardown(GameObject& object) {
    object.destroyPending_ = true;
    // A pending destruction counts as inactive: this runs OnDisable over the subtree.
    object.RefreshActiveInHierarchy(object.parent_ ? object.parent_->activeInHierarchy_ : true);
    struct Walk {
        static void Destroyed(GameObject& o) {
            for (const auto& c : o.components_) Lifecycle::ComponentDestroyed(*c);
            for (const auto& child : o.children_) Destroyed(*child);
        }
    };
    // Runs after the refresh, so the subtree's OnDisable calls all come before its first destroy
    // callback.
    Walk::Destroyed(object);
}

void SceneManager::DestroyNow(GameObject& object) {
    Teardown(object);
    // The detached pointer is the last owner; the object is freed when this scope ends, after its
    // callbacks.
    std::unique_ptr<GameObject> owned = object.DetachFromParent();
}

void SceneManager::ProcessDestroyed() {
    // Destroy callbacks may queue more destruction; loop until quiet.
    while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
        // Components go before objects in each round. A target queued twice is handled once, as
        // its second handle reads null after the first has freed it.
        std::vector<Ref<Component>> components;
        components.swap(destroyComponents_);
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c) continue;
            Lifecycle::ComponentDestroyed(*c);
            GameObject& owner = c->gameObject();
            auto& list = owner.components_;
            for (auto it = list.begin(); it != list.end(); ++it)
                if (it->get() == c) { list.erase(it); break; }
        }
        std::vector<Ref<GameObject>> objects;
        objects.swap(destroyObjects_);
        for (auto& ref : objects)
            if (GameObject* o = ref.Get()) DestroyNow(*o);
    }
}

void SceneManager::Reset() {
    UnloadActive();
    for (const auto& root : persistent_->RootObjects()) Teardown(*root);
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
    // Cleared after both teardowns, because their callbacks may still queue work.
    destroyObjects_.clear();
    destroyComponents_.clear();
    pendingStart_.clear();
    pendingLoad_.clear();
    builders_.clear();
    activeSceneChanged.Clear();
}

}  // namespace engine
