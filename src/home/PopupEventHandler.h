#pragma once
// Routes the answers of the game scenes' generic popups by their tag. The
// rows the game has today: the ads notice; the finished category; the hidden
// words' explanation (confirm closes it) and their first discovery (confirm
// closes it and opens "PopupHiddenWords", right to left in 0.7 s). The back question is answered
// by the scene's back button; later popups add their rows here.
#include "engine/core/Component.h"
#include "engine/events/Event.h"

class Popup;

class PopupEventHandler final : public engine::Component {
public:
    static constexpr float kHiddenWordsPopupSeconds = 0.7f;

    void OnConfirmedGenericPopup(Popup& popup);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscriptions answers_;
};
