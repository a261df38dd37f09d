#pragma once
// The test network's banner: a strip at the bottom (or top) of the safe
// area, labelled as a test advertisement.
#include "ads/network/AdNetwork.h"
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class TestBannerStrip final : public engine::Component {
public:
    static constexpr int kSortingOrder = 20000;  // over the game, under a full-screen ad

    static TestBannerStrip& Build(engine::GameObject& root, BannerSize size, BannerPosition position);

protected:
    // Follows the safe area, which a resize or a notch can change.
    void LateUpdate() override;

private:
    BannerSize size_;
    BannerPosition position_ = BannerPosition::Bottom;
};
