#pragma once
// The gift bar's progress bars, one per reward: full for every reward
// reached, the first one still locked filled by the way from the previous
// threshold to its own. Redrawn on every month load and star collected,
// after bringing the rewards up to date itself, so the order in which the
// bar's parts hear an event does not matter.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace engine {
class Image;
}
class Month;

class GiftBarManager : public engine::Component {
public:
    // Filled images, one per reward, in reward order.
    std::vector<engine::Ref<engine::Image>> _loadingBars;

    void Redraw(bool monthLoaded);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Month* _month = nullptr;
    engine::Subscriptions subscriptions_;
};
