#pragma once
// One gift box of the gift bar: shows the stars its reward opens at, looks
// shut while locked, bright while it waits to be collected and open once
// collected. Pressing a waiting box collects its reward (paid once: the
// button is disabled on the first press).
#include <cstdint>

#include "calendar/MonthlyRewards.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/Image.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine
class Month;

class GiftBarGiftBoxManager : public engine::Component {
public:
    engine::Ref<engine::Label> _label;
    engine::Ref<engine::Image> picture;
    engine::Ref<engine::Button> button;
    // Shown while the reward waits to be collected, and once it has been.
    engine::Ref<engine::GameObject> readyBadge, collectedBadge;
    // The box's looks: shut, and open.
    engine::Sprite shutPicture, openPicture;
    // What the reward pays: the first collectable's picture and amount.
    engine::Ref<engine::Image> payPicture;
    engine::Ref<engine::Label> payLabel;

    // Keeps the reward (by its place in the month's set) and shows its threshold.
    void Init(const MonthlyReward& reward, std::int32_t index);
    // Redraws from the reward's status.
    void Refresh();
    void Collect();

    std::int32_t index() const { return index_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const MonthlyReward* Reward() const;

    Month* _month = nullptr;
    std::int32_t index_ = -1;
    engine::Subscription onPress_;
};
