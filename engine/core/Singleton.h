#pragma once
// A component that exists once per process and is made on first use: the
// shape of every process-wide service (texts, sounds, popups, analytics).
//
//   class SoundManager final : public engine::Singleton<SoundManager> {
//   public:
//       static constexpr const char* kObjectName = "SoundManager";  // optional
//   protected:
//       void InitialiseInstance() override;  // optional: builds the players
//   };
//   SoundManager::Instance().PlaySFX(...);
//
// - Instance() returns the live instance, or makes one: a new root object at
//   the origin of the persistent scene (kept across scene loads), named
//   T::kObjectName when T declares it and after T's full type name otherwise,
//   with T on it.
// - InitialiseInstance() runs once for the instance, as soon as it exists:
//   from Instance(), or from Awake for a copy placed by hand while there was
//   none. So Instance() never hands out an instance that is not ready, even
//   when it is called while activations are batched and Awake has to wait.
// - A further copy added by hand removes itself when it wakes (logged) and
//   never initialises; the instance stays.
// - Destroying the instance (its object or just the component) clears it, and
//   the next Instance() makes a fresh one.
//
// Awake is taken by the guard; a service that needs more when it wakes puts
// it in InitialiseInstance. One that overrides OnDestroy calls this one too.
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

// "Foo", "ns::Foo": the readable name of a type, namespaces kept.
std::string ReadableTypeName(const std::type_info& type);
// A new root object at the origin that survives scene loads.
GameObject& CreatePersistentObject(const std::string& name);

namespace detail {
// Logs that a second copy of `service` removes itself.
void LogSecondInstanceRemoved(const std::string& service);
}  // namespace detail

template <class T>
class Singleton : public Component {
public:
    static T& Instance() {
        if (T* existing = _instance.Get()) return *existing;
        created = true;
        T& made = CreatePersistentObject(ObjectName()).template AddComponent<T>();
        Singleton& base = made;
        base.Claim();
        base.MakeReady();
        return made;
    }

    // True from the instance's making until it is destroyed.
    static bool IsCreated() { return created; }

    // The name of the instance's object.
    static std::string ObjectName() {
        if constexpr (requires { std::string(T::kObjectName); })
            return std::string(T::kObjectName);
        else
            return ReadableTypeName(typeid(T));
    }
    // The service's own name in log lines ("SoundManager").
    static std::string ServiceName() { return ReadableTypeName(typeid(T)); }

protected:
    Singleton() = default;
    ~Singleton() override { Forget(); }

    // Runs once for the instance, before it is handed out.
    virtual void InitialiseInstance() {}

    void Awake() final {
        if (T* existing = _instance.Get(); existing && existing != static_cast<T*>(this)) {
            detail::LogSecondInstanceRemoved(ServiceName());
            Destroy(this);
            return;
        }
        Claim();
        MakeReady();
    }

    void OnDestroy() override { Forget(); }

private:
    void Claim() {
        _instance = static_cast<T*>(this);
        self_ = this;
        created = true;
    }
    void MakeReady() {
        if (ready_) return;
        ready_ = true;
        InitialiseInstance();
    }
    void Forget() {
        if (self_ != this) return;
        self_ = nullptr;
        _instance.Reset();
        created = false;
    }

    bool ready_ = false;

    inline static Ref<T> _instance;
    // The instance seen as this base, so the destructor can tell it apart
    // without touching the part of T already destroyed.
    inline static const Singleton* self_ = nullptr;
    inline static bool created = false;
};

}  // namespace engine
