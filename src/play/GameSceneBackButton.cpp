/*
 * Turns a tap or the Escape key into the question about leaving the level, then acts on the
 * answer. Both inputs meet in OnButtonClicked; the answer comes back later through PopupEvents, to
 * which this component is subscribed only while enabled. The tap handler stays subscribed when the
 * component is disabled, so it checks the enabled state itself.
 */
#include "play/GameSceneBackButton.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "play/PlayContextBuilder.h"
#include "play/modes/PlayMode.h"
#include "progress/Constants.h"
#include "ui/animations/ScreenTranstion.h"
#include "ui/popups/BackQuestions.h"
#include "ui/popups/PopupEvents.h"
#include "ui/popups/PopupGeneric.h"
#include "ui/popups/PopupManager.h"

void GameSceneBackButton::Awake() {
    if (!button) button = GetComponent<engine::Button>();
    BindButton();
    Play();
}

const PlayContext& GameSceneBackButton::Play() { return ContextFor(playContext, gameObject()); }

// Again at the start, for a button given after this component woke up.
void GameSceneBackButton::Start() { BindButton(); }

void GameSceneBackButton::BindButton() {
    engine::Button* b = button.Get();
    // Awake and Start both come through here; without the `_bound` test the same button would be
    // subscribed twice and one tap would run the handler twice.
    if (!b || _bound == b) return;
    _bound = b;
    // The button may live on another object and go first: the handler only
    // holds a weak handle back here, and nothing needs unsubscribing.
    const engine::Ref<GameSceneBackButton> self(this);
    const engine::Ref<engine::Button> from(b);
    b->onClick.Subscribe([self, from] {
        GameSceneBackButton* back = self.Get();
        // If `button` was replaced between Awake and Start, the first button still carries its
        // handler; comparing it with `_bound` makes that handler do nothing.
        if (back && back->isActiveAndEnabled() && back->_bound == from.Get()) back->OnButtonClicked();
    });
}

void GameSceneBackButton::OnEnable() {
    _answers.Add(PopupEvents::OnConfirmTappedPopupEvent, [this](Popup& p) { OnConfirmedGenericPopup(p); });
    _answers.Add(PopupEvents::OnUndoTappedPopupEvent, [this](Popup& p) { OnUndoGenericPopup(p); });
}

void GameSceneBackButton::OnDisable() { _answers.Clear(); }

void GameSceneBackButton::Update() {
    if (listenToBackKey && engine::Input::GetKeyDown(engine::Key::Escape)) OnButtonClicked();
}

void GameSceneBackButton::OnButtonClicked() {
    // Escape is still polled while the question is open, so this also keeps a second press from
    // opening another one on top.
    if (PopupManager::Instance().IsPopupActive()) return;
    BackQuestions::OpenLeaveLevelQuestion();
}

void GameSceneBackButton::OnConfirmedGenericPopup(Popup& popup) {
    // The popup events are not tied to one question, so the tag decides whether this answer
    // belongs here.
    if (!routeAnswers || popup.TagGeneric() != Constants::POPUP_BACK_HOME_TAG) return;
    PopupManager::Instance().CloseCurrentActivePopup(true);
}

void GameSceneBackButton::OnUndoGenericPopup(Popup& popup) {
    if (!routeAnswers || popup.TagGeneric() != Constants::POPUP_BACK_HOME_TAG) return;
    PopupManager::Instance().CloseCurrentActivePopup(true);
    ScreenTranstion::PerformTransition(Play().mode->LeaveDestination(), kLeaveTransitionSeconds,
                                       engine::Color::White());
}

std::string GameSceneBackButton::LeaveDestination() { return PlayContextOfActiveScene()->mode->LeaveDestination(); }
