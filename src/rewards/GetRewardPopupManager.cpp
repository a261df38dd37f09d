/*
 * Presents one prize and, on collect, animates its picture away before closing the popup. Awake
 * wires the button to GetRewardAnimation, which locks further taps, runs the sequence and ends in
 * finish. No coins, hints or freezes are credited here; the popup only reports Confirmed.
 */
#include "rewards/GetRewardPopupManager.h"

#include "audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

const char* GetRewardPopupManager::SpriteFor(PrizeKind kind) {
    switch (kind) {
        case PrizeKind::Hints: return kHintSprite;
        case PrizeKind::Freezes: return kFreezeSprite;
        case PrizeKind::Coins: break;
    }
    // Coins leaves the switch to land here, and so would a value outside the enum.
    return kCoinSprite;
}

void GetRewardPopupManager::Awake() {
    if (engine::Button* button = collectButton.Get()) {
        // The subscription is not kept, so the handler holds a Ref and does nothing once the popup
        // is gone.
        const engine::Ref<GetRewardPopupManager> self(this);
        button->onClick.Subscribe([self] {
            if (GetRewardPopupManager* popup = self.Get()) popup->GetRewardAnimation();
        });
    }
}

void GetRewardPopupManager::Start() { SoundManager::Instance().PlaySFX(SoundManager::Effect::WinFireworks); }

void GetRewardPopupManager::SetReward(const std::string& rewardSprite, std::int32_t amount) {
    if (engine::GameObject* image = rewardImage.Get())
        if (engine::Image* picture = image->GetComponent<engine::Image>())
            picture->SetSprite(engine::Sprite::FromFile(rewardSprite));
    if (engine::Label* label = rewardAmount.Get()) label->SetText(std::to_string(amount));
}

void GetRewardPopupManager::GetRewardAnimation() {
    // One collect however fast the button is tapped.
    if (collecting_) return;
    collecting_ = true;
    if (engine::Button* button = collectButton.Get()) button->SetInteractable(false);
    SoundManager::Instance().PlaySFX(SoundManager::Effect::GameReward);
    const engine::Ref<GetRewardPopupManager> self(this);
    // Shared by the animated and the immediate path. The answer is reported before the close is
    // requested.
    auto finish = [self] {
        GetRewardPopupManager* popup = self.Get();
        if (!popup) return;
        if (engine::GameObject* image = popup->rewardImage.Get()) engine::Destroy(image);
        popup->ReportAnswer(PopupResult::Confirmed);
        popup->ClosePopupEvent(true);
    };
    engine::GameObject* image = rewardImage.Get();
    // With no picture there is nothing to animate, so the popup confirms and closes at once.
    if (!image) {
        finish();
        return;
    }
    engine::Sequence sequence = engine::Tweens::NewSequence(this);
    // Appended steps run one after the other: 0.5 s up to 1.2, then 0.5 s down to 0, so finish
    // runs about 1 s after the tap.
    sequence.Append(engine::Tweens::Scale(image->transform(), kPopScale, kStepSeconds).SetEase(engine::Ease::OutBack));
    sequence.Append(engine::Tweens::Scale(image->transform(), 0.0f, kStepSeconds).SetEase(engine::Ease::InBack));
    sequence.OnComplete(finish);
}
