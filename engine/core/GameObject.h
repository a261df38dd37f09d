#pragma once
// A node of a scene: a name, an active flag, a transform, components and
// children. An object owns its children and components; everybody else holds
// Ref<> handles. Destruction is deferred to the end of the frame.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class Scene;
class RectTransform;

class GameObject final : public Object {
public:
    GameObject(std::string name, Scene& scene);
    ~GameObject() override;

    // --- hierarchy ---
    GameObject* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
    std::size_t ChildCount() const { return children_.size(); }
    GameObject* Child(std::size_t index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Re-parents this object (nullptr: a root of its scene). Keeps its local
    // transform unless worldPositionStays.
    void SetParent(GameObject* newParent, bool worldPositionStays = false);
    // Creates a child (active unless told otherwise), appended last.
    GameObject& AddChild(std::string name, bool active = true);
    // Child by name, or a path "A/B/C"; inactive children included.
    GameObject* FindChild(std::string_view path) const;
    // Depth-first search of the subtree by name, inactive included.
    GameObject* FindInDescendants(std::string_view name) const;
    bool IsDescendantOf(const GameObject& ancestor) const;
    std::string Path() const;  // "Canvas/Grid/Cell_3"

    Scene& GetScene() const { return *scene_; }

    // --- activity ---
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsDestroyPending() const { return destroyPending_; }

    // --- components ---
    RectTransform& transform() const { return *transform_; }
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    template <class T> T* GetComponent() const {
        for (const auto& c : components_)
            if (!c->destroyPending_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (!c->destroyPending_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if ((includeInactive || activeInHierarchy_))
            if (T* own = GetComponent<T>()) return own;
        for (const auto& child : children_)
            if (includeInactive || child->activeInHierarchy_)
                if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T> T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* found = o->GetComponent<T>()) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // --- finding in the loaded scenes (active objects only, like the game expects) ---
    static GameObject* Find(std::string_view nameOrPath);

private:
    friend class Lifecycle;
    friend class Scene;
    friend class SceneManager;

    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (const auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
    }
    void Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy(bool parentActive);
    std::unique_ptr<GameObject> DetachFromParent();
    void SetSceneRecursive(Scene& scene);

    Scene* scene_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;  // [0] is the transform
    RectTransform* transform_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
};

template <class T> T* Component::GetComponent() const { return owner_->GetComponent<T>(); }

// Schedules destruction at the end of the frame (OnDisable and OnDestroy run then).
void Destroy(GameObject* object);
void Destroy(Component* component);
// Destroys right now; only for code that owns the whole situation (tests, teardown).
void DestroyImmediate(GameObject* object);

}  // namespace engine
