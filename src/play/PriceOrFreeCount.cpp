/*
 * Shows one of two caption objects and hides the other, but writes both texts either way. With
 * freeHeld 2 the count shows "X 2" and the price is hidden; with 0 the price shows.
 */
#include "play/PriceOrFreeCount.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"

namespace {

engine::Label* TextOf(engine::GameObject& object) {
    // A child "Label" without a Label component falls through to the next choice.
    if (engine::GameObject* named = object.FindChild("Label"))
        if (auto* label = named->GetComponent<engine::Label>()) return label;
    if (auto* own = object.GetComponent<engine::Label>()) return own;
    return object.GetComponentInChildren<engine::Label>(true);
}

}  // namespace

void ShowPriceOrFreeCount(engine::GameObject* price, engine::GameObject* count, std::int32_t freeHeld,
                          std::int32_t coins) {
    const bool free = freeHeld > 0;
    // Either object may be null and is then skipped.
    if (price) {
        price->SetActive(!free);
        if (engine::Label* label = TextOf(*price)) label->SetText(std::to_string(coins));
    }
    if (count) {
        count->SetActive(free);
        if (engine::Label* label = TextOf(*count)) label->SetText("X " + std::to_string(freeHeld));
    }
}
