#pragma once
// The letter-hint button. A press pays for a hint (a free one, else the
// hint's price in coins: the player record takes the payment on
// UserDidRequestFindUndiscoverLetter) and the hint manager shows the letter;
// the record is saved at once. Without a free hint and without enough coins
// it opens "PopupNoMoney" (no animation, 0.7 s, not closed by the panel)
// and nothing is paid.
//
// Hints are sold only while the level is being played: not once it is
// complete (its finds are cleared then, so a hint would mark a letter of a
// finished table), and not when no word is left to find.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace engine {
class Button;
}
class GameData;
struct PlayContext;

class HelpButton : public engine::Component {
public:
    static constexpr float kNoMoneyPopupSeconds = 0.7f;

    // The level in play, handed by the scene template (the scene's own when none was handed).
    std::shared_ptr<const PlayContext> playContext;
    // The button that starts a hint; the Button on this object when none is handed.
    engine::Ref<engine::Button> button;

    // Bound to the button's tap.
    void HelpButtonPressed();
    // A word is left to find and the level is not complete.
    bool LevelInPlay();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const PlayContext& Play();

    GameData* _gameData = nullptr;
    bool _levelCompleted = false;
    engine::Subscriptions _subscriptions;
};
