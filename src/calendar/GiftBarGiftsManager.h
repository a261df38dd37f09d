#pragma once
// The gift boxes of the gift bar: on a month load the rewards' thresholds
// follow the month's length and each box shows its reward; on every star
// collected the rewards reached open.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

class GiftBarGiftBoxManager;
class Month;

class GiftBarGiftsManager : public engine::Component {
public:
    // One per reward, in reward order.
    std::vector<engine::Ref<GiftBarGiftBoxManager>> gifts;

    void MontDidLoad();
    void UserDidCollectAStar();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Month* _month = nullptr;
    engine::Subscriptions subscriptions_;
};
