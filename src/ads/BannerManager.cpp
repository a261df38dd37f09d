#include "ads/BannerManager.h"

#include "ads/PelmorBannerAd.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "progress/EventManager.h"
#include "ui/BottomSpaceCalulcator.h"

void BannerManager::OnEnable() {
    opened_ = engine::Subscription(EventManager::OpenAnimationCompleted, [this] { ShowBanner(); });
}

void BannerManager::OnDisable() { opened_.Reset(); }

void BannerManager::ShowBanner() {
    auto* space = gameObject().GetComponent<BottomSpaceCalulcator>();
    if (!space) return;
    if (space->GetAvailableSpaceFromBottom() > kRoomNeeded) PelmorBannerAd::Banner().Show(false, BannerPosition::Bottom);
}
