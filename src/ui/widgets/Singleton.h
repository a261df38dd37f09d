#pragma once
// A component that exists once per process, made on first use: the first
// Instance() call creates a persistent object at the origin named after T's
// full type name, with T on it. Derive as `class Foo : public Singleton<Foo>`.
//
// `created` stays set while the instance lives, so nothing makes a second
// one; destroying the instance clears it and the next Instance() makes a
// fresh one.
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// "Foo", "ns::Foo": the readable name of a type, namespaces kept.
std::string SingletonObjectName(const std::type_info& type);
// A new root object in the scene that survives scene loads.
engine::GameObject& CreatePersistentObject(const std::string& name);

template <class T>
class Singleton : public engine::Component {
public:
    // Null only while the instance is being torn down.
    static T* Instance() {
        if (T* existing = _instance.Get()) return existing;
        if (!created) {
            created = true;
            T& made = CreatePersistentObject(SingletonObjectName(typeid(T))).template AddComponent<T>();
            _instance = &made;
            self_ = &made;
        }
        return _instance.Get();
    }
    static bool IsCreated() { return created; }

protected:
    Singleton() = default;
    ~Singleton() override {
        if (self_ == this) {
            self_ = nullptr;
            _instance.Reset();
            created = false;
        }
    }

private:
    inline static engine::Ref<T> _instance;
    inline static bool created = false;
    inline static const Singleton* self_ = nullptr;  // the instance, seen as this base
};
