#pragma once
// Binds a button's click to a member of a component through a weak handle,
// so a click that arrives while the component is being destroyed does nothing.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace matchui {

template <class T>
void BindClick(engine::Button* button, T& owner, void (T::*method)()) {
    if (!button) return;
    const engine::Ref<T> self(&owner);
    button->onClick.Subscribe([self, method] {
        if (T* target = self.Get()) (target->*method)();
    });
}

}  // namespace matchui
