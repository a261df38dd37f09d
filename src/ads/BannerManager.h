#pragma once
// Shows the bottom banner once the level's opening animation is over, when
// the space under the letter table (measured by the BottomSpaceCalulcator on
// the same object) has room for it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace engine {
class RectTransform;
}

class BannerManager final : public engine::Component {
public:
    // Canvas units the space under the table must exceed.
    static constexpr float kRoomNeeded = 100;

    // Kept between the banner's top and whatever the banner's room lifts.
    static constexpr float kGapAboveBanner = 20;

    // What sits at the bottom of the screen and moves up for the banner: the
    // word list's panel (a bottom band) and the table's area above it (its
    // bottom edge follows). Either may be unset.
    engine::Ref<engine::RectTransform> wordListPanel;
    engine::Ref<engine::RectTransform> tableArea;

    void ShowBanner();
    // Lifts the word list (and the table's area with it) clear of the banner, once.
    void ReserveRoom();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription opened_;
    bool reserved_ = false;
};
