/*
 * Reacts to the opening-animation event by checking the space under the table, lifting the layout
 * once and then asking for the bottom banner. The subscription lasts from enable to disable.
 */
#include "ads/BannerManager.h"

#include "ads/PelmorBannerAd.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "events/EventManager.h"
#include "ui/screen/BottomSpaceCalulcator.h"

void BannerManager::OnEnable() {
    opened_ = engine::Subscription(EventManager::OpenAnimationCompleted, [this] { ShowBanner(); });
}

void BannerManager::OnDisable() { opened_.Reset(); }

void BannerManager::ShowBanner() {
    auto* space = gameObject().GetComponent<BottomSpaceCalulcator>();
    if (!space) return;
    if (space->GetAvailableSpaceFromBottom() <= kRoomNeeded) return;
    ReserveRoom();
    PelmorBannerAd::Banner().Show(false, BannerPosition::Bottom);
}

void BannerManager::ReserveRoom() {
    if (reserved_) return;
    reserved_ = true;
    engine::RectTransform* list = wordListPanel.Get();
    if (!list) return;
    const engine::Vec2 at = list->anchoredPosition();
    const float lift = BannerSize{}.height + kGapAboveBanner - at.y;
    // For a banner of height h and a panel at y = 5, lift is h + 20 - 5 = h + 15. A panel already
    // high enough gives zero or less and stays put.
    if (lift <= 0) return;
    list->SetAnchoredPosition({at.x, at.y + lift});
    if (engine::RectTransform* area = tableArea.Get()) {
        const engine::Vec2 bottom = area->offsetMin();
        area->SetOffsetMin({bottom.x, bottom.y + lift});
    }
}
