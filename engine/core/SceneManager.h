#pragma once
// Loads scenes by name, keeps persistent objects across loads, and drives the
// component life cycle (Awake/OnEnable batches, Start, Update, LateUpdate,
// deferred destruction) for every loaded scene.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/events/Event.h"

namespace engine {

class Component;
class GameObject;
class Scene;

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static SceneManager& Instance();

    // --- scene registry ---
    void Register(const std::string& name, Builder builder);
    bool IsRegistered(const std::string& name) const;
    std::vector<std::string> RegisteredNames() const;

    // Loads at the end of the current frame; an unknown name is logged and ignored.
    bool LoadScene(const std::string& name);
    // Loads right away (start-up, tests). Returns false for an unknown name.
    bool LoadSceneNow(const std::string& name);
    bool HasPendingLoad() const { return !pendingLoad_.empty(); }

    Scene* ActiveScene() const { return active_.get(); }
    std::string ActiveSceneName() const;
    Scene& PersistentScene() { return *persistent_; }
    // Moves a root object (or the root of a child) into the persistent scene.
    void DontDestroyOnLoad(GameObject& object);

    // Raised after a load: (previous scene name, new scene name).
    Event<const std::string&, const std::string&> activeSceneChanged;

    // --- per-frame driving, called by the application loop ---
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void ProcessDestroyed();
    void ProcessPendingLoad();
    void BroadcastPause(bool paused);
    void BroadcastFocus(bool focused);

    // Every object of the loaded scenes, persistent ones last.
    template <class F> void ForEachRoot(F&& f) const;

    // Destroys every scene and persistent object and forgets the registry (tests).
    void Reset();

    // --- used by GameObject/Component ---
    void EnqueueDestroy(GameObject& object);
    void EnqueueDestroy(Component& component);
    void QueueStart(Component& component);
    void DestroyNow(GameObject& object);
    bool InUpdatePass() const { return inUpdatePass_; }

private:
    SceneManager();
    void UnloadActive();
    void Teardown(GameObject& object);

    std::map<std::string, Builder> builders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::string pendingLoad_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Component*> frameList_;
    bool inUpdatePass_ = false;
};

template <class F> void SceneManager::ForEachRoot(F&& f) const {
    if (active_) for (const auto& root : active_->RootObjects()) f(*root);
    for (const auto& root : persistent_->RootObjects()) f(*root);
}

// Defers Awake/OnEnable of everything created inside its scope until the
// scope closes, so components built together can find each other in Awake.
class ActivationBatch {
public:
    ActivationBatch();
    ~ActivationBatch();
    ActivationBatch(const ActivationBatch&) = delete;
    ActivationBatch& operator=(const ActivationBatch&) = delete;
};

}  // namespace engine
