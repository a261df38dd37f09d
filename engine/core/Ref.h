#pragma once
// A weak handle to a scene object or component: reads as null once the
// target has been destroyed, so nothing ever dereferences freed memory.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) life_ = static_cast<const Object*>(target)->LifeToken();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : life_(other.Life()), ptr_(other.Raw()) {}

    T* Get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool Alive() const { return Get() != nullptr; }
    void Reset() { life_.reset(); ptr_ = nullptr; }

    // Same target, whether or not it still lives.
    bool operator==(const Ref& other) const { return ptr_ == other.ptr_; }
    bool operator==(const T* other) const { return Get() == other; }

    // For conversions between handle types; not for dereferencing.
    const std::weak_ptr<const void>& Life() const { return life_; }
    T* Raw() const { return ptr_; }

private:
    std::weak_ptr<const void> life_;
    T* ptr_ = nullptr;
};

// A handle that reads null after destruction, down-cast checked at run time.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& from) {
    return Ref<T>(dynamic_cast<T*>(from.Get()));
}

}  // namespace engine
