#pragma once
// A paid help's caption, shared by the hint and the freeze buttons: the free
// ones held ("X 2") while there are any, else the price in coins. Each object
// shows its text on its child "Label" (a coin glyph may sit beside it), else
// on its own or its first label.
#include <cstdint>

namespace engine {
class GameObject;
}

void ShowPriceOrFreeCount(engine::GameObject* price, engine::GameObject* count, std::int32_t freeHeld,
                          std::int32_t coins);
