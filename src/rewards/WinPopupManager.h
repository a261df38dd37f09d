#pragma once
// "PopupVictory": pays the level's stars into the star bar and, when the bar
// is full, the coin gift; offers to double the gift's coins and the level's
// stars by rewarded ad; its next button goes on as the scene's mode says.
//
//   Entering   0.8 s, then the title pops and the bar slides in (1 s)
//   Run        the stars fly into the bar; each one is added to starsOwned and saved
//   Gift       a full bar: the popup's content gives way to the gift box (2.3 s)
//   BoxOpen    the box opens on a pile of coins; collect, or double the coins by ad
//   Collecting the coins fly to the counter; as they land the bar is emptied, its
//              target raised and the coins credited in one step, then saved
//   Restoring  the content comes back (1 s); stars left over fly in a second run
//   Done       next, or double the stars by ad (a new run, at most once)
//
// The bar is emptied only when the gift is credited: a save in between keeps
// the full bar, so the gift is given again rather than lost. Double coins is
// taken until the gift is credited (its button goes when collecting starts, so
// no ad begins after that); a reward that lands after the credit pays the
// extra coins and saves again. Double stars is taken only in Done, so two
// star runs never overlap and one full bar never gives two gifts.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tween/Tween.h"
#include "rewards/CoinPileCoinsAnimation.h"
#include "ui/popups/Popup.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine
class CoinPileManager;
class GameData;
class GameplayData;
class WinPopUpStarsAnimationManager;

class WinPopupManager final : public Popup {
public:
    enum class State { Entering, Run, Gift, BoxOpen, Collecting, Restoring, Done };

    static constexpr float kEntryWait = 0.8f;
    static constexpr float kEntrySeconds = 1.0f;
    static constexpr float kGiftViewSeconds = 1.0f;
    static constexpr float kBoxOpenWait = 0.3f;

    // The popup's elements (set by the template).
    engine::Ref<engine::GameObject> title;
    engine::Ref<engine::GameObject> progressBar;
    engine::Ref<engine::Image> barFill;
    engine::Ref<engine::Label> barLabel;
    engine::Ref<engine::Label> starsLabel;  // the level's stars, counting down as they leave
    engine::Ref<engine::Label> subtitle;
    engine::Ref<engine::Label> doubleStarsLabel;
    engine::Ref<engine::GameObject> doubleStarsButton;
    engine::Ref<engine::GameObject> doubleCoinsButton;
    engine::Ref<engine::Button> getCoinsButton;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::GameObject> giftView;
    std::vector<engine::Ref<engine::GameObject>> contentToHide;
    engine::Ref<CoinPileManager> coinPile;
    engine::Ref<WinPopUpStarsAnimationManager> stars;

    // What the next button does (the scene's mode), and the subtitle's text.
    std::function<void()> onNext;
    std::function<std::string()> subtitleText;
    // The records (the shared ones when unset).
    GameData* gameData = nullptr;
    GameplayData* level = nullptr;

    // Button actions.
    void CollectGiftPressed();
    void NextPressed();
    // Rewards earned by ad; false when the popup is past accepting them.
    bool DoubleCoinsEarned();
    bool DoubleStarsEarned();

    State state() const { return state_; }
    bool userDoubledTheReward() const { return _userDoubledTheReward; }
    std::int32_t giftsCredited() const { return giftsCredited_; }

    static const char* StateName(State state);
    void Describe(nlohmann::json& out) const override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void BeginRun();
    void OnStarPopped();
    void OnStarArrived();
    void OnBarFilled();
    void OnRunDone();
    void OpenBox();
    void CreditGift();
    void Restore();
    void ShowBar();
    void ShowCounter();
    std::int32_t Target() const;
    std::int32_t GiftCoins() const;
    void Save() const;

    State state_ = State::Entering;
    bool _userDoubledTheReward = false;
    bool giftCredited_ = false;
    bool doubleStarsUsed_ = false;
    bool barFilledHere_ = false;
    std::int32_t giftsCredited_ = 0;
    std::int32_t shownStars_ = 0;
    std::vector<engine::Tween> tweens_;
    CoinPileCoinsAnimation::Listener beforeCredit_;
    CoinPileCoinsAnimation::Listener transferDone_;
};
