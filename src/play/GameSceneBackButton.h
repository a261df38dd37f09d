#pragma once
// Asking before leaving a level. The on-screen back button (`button`, or the
// Button on this object) and the device back key open "PopupGeneric" with no
// animation, not closed by the panel, as the question "PopupBackHome":
// "quit_pop_title" / "quit_pop_content", its confirm button labelled
// "gen_undo_button" (No: stay) and its undo button "gen_confirm_button"
// (Yes: leave). Nothing happens while a popup is open.
//
// While `routeAnswers` is set this component also answers its own question:
// confirm closes the popup; undo closes it and fades (1 s, white) to where
// the scene's play mode leaves for ("HomeScene", "CategoryScene" from a
// category's level). Turn it off
// in a scene whose popup router answers "PopupBackHome" itself, and turn off
// `listenToBackKey` where a back-key router already asks.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace engine {
class Button;
}
class Popup;
struct PlayContext;

class GameSceneBackButton : public engine::Component {
public:
    static constexpr float kLeaveTransitionSeconds = 1.0f;

    engine::Ref<engine::Button> button;
    // The scene's mode, handed by the scene template (the scene's own when none was handed).
    std::shared_ptr<const PlayContext> playContext;
    bool listenToBackKey = true;
    bool routeAnswers = true;

    // Opens the question (the button's and the back key's handler).
    void OnButtonClicked();
    // Answers to the question (PopupEvents); other tags are not ours.
    void OnConfirmedGenericPopup(Popup& popup);
    void OnUndoGenericPopup(Popup& popup);

    // Where leaving the level goes from the active scene (its play mode's answer).
    static std::string LeaveDestination();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void BindButton();
    const PlayContext& Play();

    engine::Ref<engine::Button> _bound;
    engine::Subscriptions _answers;
};
