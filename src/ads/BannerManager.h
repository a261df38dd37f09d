#pragma once
// Shows the bottom banner once the level's opening animation is over, when
// the space under the letter table (measured by the BottomSpaceCalulcator on
// the same object) has room for it.
#include "engine/core/Component.h"
#include "engine/events/Event.h"

class BannerManager final : public engine::Component {
public:
    // Canvas units the space under the table must exceed.
    static constexpr float kRoomNeeded = 100;

    void ShowBanner();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription opened_;
};
