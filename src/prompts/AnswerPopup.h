#pragma once
// Base of the service popups: a confirm button and, where the popup has one,
// an undo button, each bound in Awake to the popup's handler. The tag is set
// when the popup starts and in Configure().
#include "engine/core/Ref.h"
#include "ui/popups/Popup.h"

namespace engine {
class Button;
}

class AnswerPopup : public Popup {
public:
    engine::Ref<engine::Button> buttonConfirm;
    engine::Ref<engine::Button> buttonUndo;

    void Configure() { SetTagGeneric(Tag()); }
    virtual void OnConfirmTapped();
    virtual void OnUndoTapped();

protected:
    AnswerPopup() = default;
    virtual const char* Tag() const = 0;
    void Awake() override;
    void Start() override { Configure(); }
};
