/*
 * Keeps the scene tree: an object is held by unique_ptr in one list, its parent's children or the
 * scene's roots, and parent_ tells which. Moving an object takes it out of one list, puts it into
 * another and then recomputes whether it is active. A change of that computed flag, not of
 * activeSelf_ alone, is what makes Lifecycle wake or disable components. Lookups by name walk the
 * same lists, and destruction is handed to SceneManager.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string name, Scene& scene) : Object(std::move(name)), scene_(&scene) {
    auto t = std::make_unique<RectTransform>();
    transform_ = t.get();
    t->owner_ = this;
    // The transform is put in directly, not through Attach, so no Awake is sent, and this flag
    // keeps a later activation from sending one.
    t->awoken_ = true;
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Children first, then components in reverse order of addition.
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

int GameObject::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    const int current = SiblingIndex();
    if (current < 0) return;
    const int last = static_cast<int>(list.size()) - 1;
    const int target = std::clamp(index, 0, last);
    if (target == current) return;
    // Erasing first makes target an index in the shortened list, which is also the final position:
    // in [A,B,C,D], moving A to 2 gives [B,C,D] and then [B,C,A,D].
    auto owned = std::move(list[static_cast<std::size_t>(current)]);
    list.erase(list.begin() + current);
    list.insert(list.begin() + target, std::move(owned));
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

// Hands ownership to the caller and leaves parent_ as it was; SetParent must store the pointer in
// a new list, or the object dies with it.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == this) {
            auto owned = std::move(*it);
            list.erase(it);
            return owned;
        }
    }
    return nullptr;
}

void GameObject::SetSceneRecursive(Scene& scene) {
    scene_ = &scene;
    for (auto& child : children_) child->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // A cycle would cut the subtree off from the roots and make its nodes own each other.
    if (newParent && (newParent == this || newParent->IsDescendantOf(*this))) {
        Log::Error("GameObject: cannot parent " + Name() + " under its own descendant");
        return;
    }
    // World values come from walking the current parent chain, so they are read before the object
    // moves.
    const Vec3 world = transform_->position();
    const float worldRotation = transform_->rotation();
    const Vec2 worldScale = transform_->lossyScale();

    std::unique_ptr<GameObject> owned = DetachFromParent();
    if (!owned) return;
    parent_ = newParent;
    if (newParent) {
        if (newParent->scene_ != scene_) SetSceneRecursive(*newParent->scene_);
        newParent->children_.push_back(std::move(owned));
    } else {
        scene_->roots_.push_back(std::move(owned));
    }
    if (worldPositionStays) {
        const float parentRotation = newParent ? newParent->transform_->rotation() : 0.0f;
        const Vec2 parentScale = newParent ? newParent->transform_->lossyScale() : Vec2{1, 1};
        transform_->SetLocalRotation(worldRotation - parentRotation);
        // Dividing by the parent's scale undoes it: world 2 under parent 0.5 needs local 4. A
        // parent axis of 0 cannot be undone, so 1 is used.
        transform_->SetLocalScale({parentScale.x != 0 ? worldScale.x / parentScale.x : 1,
                                   parentScale.y != 0 ? worldScale.y / parentScale.y : 1,
                                   transform_->localScale().z});
        // Needs parent_ already changed, because the world point is converted through the new
        // parent's matrix.
        transform_->SetPosition(world);
    }
    // Comes last, since it may run component callbacks, which must find the object in its new
    // place.
    RefreshActiveInHierarchy(newParent ? newParent->activeInHierarchy_ : true);
}

GameObject& GameObject::AddChild(std::string name, bool active) {
    auto child = std::make_unique<GameObject>(std::move(name), *scene_);
    GameObject& ref = *child;
    ref.parent_ = this;
    ref.activeSelf_ = active;
    // Set directly, with no callbacks: only the transform exists yet, and components added later
    // go through Attach.
    ref.activeInHierarchy_ = active && activeInHierarchy_;
    children_.push_back(std::move(child));
    return ref;
}

// Takes one name per round: "A/B" finds A here, then B in A. Only the first match is followed, so
// a second child named A is not tried if the first lacks B. An empty path gives null, while "A/"
// gives A.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : current->children_)
            if (!child->destroyPending_ && child->Name() == part) { next = child.get(); break; }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current == this ? nullptr : current);
}

GameObject* GameObject::FindInDescendants(std::string_view name) const {
    for (const auto& child : children_) {
        if (!child->destroyPending_ && child->Name() == name) return child.get();
        if (GameObject* found = child->FindInDescendants(name)) return found;
    }
    return nullptr;
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + Name() : Name();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
    const bool now = activeSelf_ && parentActive && !destroyPending_;
    if (now == activeInHierarchy_) return;
    // Flip the whole subtree's flags first, then run the callbacks, so a
    // handler that looks around sees a consistent hierarchy.
    struct Flip {
        static void Apply(GameObject& o, bool parentOn) {
            const bool on = o.activeSelf_ && parentOn && !o.destroyPending_;
            o.activeInHierarchy_ = on;
            for (auto& child : o.children_) Apply(*child, on);
        }
    };
    const bool was = activeInHierarchy_;
    Flip::Apply(*this, parentActive);
    if (!was && activeInHierarchy_) Lifecycle::Activated(*this);
    else if (was && !activeInHierarchy_) Lifecycle::Deactivated(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // Owner and list entry come before ComponentAdded, which reads the owner's active flag and may
    // run Awake; from there GetComponent already finds the new component.
    component->owner_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    Lifecycle::ComponentAdded(ref);
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    GameObject* result = nullptr;
    const auto slash = nameOrPath.find('/');
    SceneManager::Instance().ForEachRoot([&](GameObject& root) {
        // Once a result is set, the remaining roots are skipped one by one, so the first match
        // wins.
        if (result || !root.activeInHierarchy()) return;
        if (slash != std::string_view::npos) {
            if (root.Name() != nameOrPath.substr(0, slash)) return;
            GameObject* found = root.FindChild(nameOrPath.substr(slash + 1));
            if (found && found->activeInHierarchy()) result = found;
            return;
        }
        if (root.Name() == nameOrPath && !root.destroyPending_) { result = &root; return; }
        // Breadth of the game is small: a depth-first search of active objects is enough.
        struct Search {
            static GameObject* Run(GameObject& o, std::string_view name) {
                for (auto& child : o.children_) {
                    // An inactive child has no active descendants, so its whole subtree is
                    // skipped.
                    if (!child->activeInHierarchy()) continue;
                    if (child->Name() == name && !child->destroyPending_) return child.get();
                    if (GameObject* f = Run(*child, name)) return f;
                }
                return nullptr;
            }
        };
        result = Search::Run(root, nameOrPath);
    });
    return result;
}

void Destroy(GameObject* object) {
    if (!object || object->IsDestroyPending()) return;
    SceneManager::Instance().EnqueueDestroy(*object);
}

void Destroy(Component* component) {
    if (!component || component->IsDestroyPending()) return;
    // transform_ is a raw pointer that transform() dereferences without a check, so the component
    // behind it must live as long as the object.
    if (dynamic_cast<RectTransform*>(component)) {
        Log::Warning("Destroy: a transform goes only with its object");
        return;
    }
    SceneManager::Instance().EnqueueDestroy(*component);
}

void DestroyImmediate(GameObject* object) {
    if (object) SceneManager::Instance().DestroyNow(*object);
}

}  // namespace engine
