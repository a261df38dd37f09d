#pragma once
// A behaviour attached to a GameObject, with the life cycle the game relies on:
//   Awake      once, when its object is first active in the hierarchy
//   OnEnable   each time it becomes active and enabled
//   Start      once, before its first Update
//   Update / LateUpdate   every frame while active and enabled
//   OnDisable  each time it stops being active and enabled (also before destruction)
//   OnDestroy  once, when destroyed (only if it was ever awake)
//   OnApplicationPause / OnApplicationFocus   broadcast by the application
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class RectTransform;
class Routine;
struct RoutineId;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    RectTransform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;
    bool IsDestroyPending() const { return destroyPending_; }

    // Convenience lookups on the owning object.
    template <class T> T* GetComponent() const;

    // Readable class name ("GridUtility"), used by the scene dump.
    std::string TypeName() const;

    // Timed routines die with this component and stop when its object is
    // deactivated. Delayed calls (Invoke) die with it but survive deactivation.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    void Invoke(const std::string& name, float delaySeconds, std::function<void()> call);
    void InvokeRepeating(const std::string& name, float delaySeconds, float repeatSeconds, std::function<void()> call);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    // Extra facts for the automation dump (texts, colours, fills...).
    virtual void Describe(nlohmann::json& out) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class SceneManager;

    GameObject* owner_ = nullptr;  // the owner outlives its components
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;   // OnEnable ran without a matching OnDisable
    bool destroyPending_ = false;
    bool destroyed_ = false;
};

}  // namespace engine
