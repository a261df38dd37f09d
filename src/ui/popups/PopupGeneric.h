#pragma once
// The reusable question popup: a title, a description, a confirm button, an
// optional undo button and an optional close button. It reports its buttons
// through PopupEvents (or closes itself when told to), and the routers of the
// scene act on its tag.
//
// The template fills in the references; Awake binds the buttons.
#include <string>

#include "engine/core/Ref.h"
#include "ui/popups/Popup.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

// What a question shows and how it answers:
//   generic->Configure({.tag = "PopupRating", .title = title, .description = text,
//                       .confirmationPopup = true, .closeButtonActive = true});
struct PopupGenericOptions {
    std::string tag = {};
    std::string title = {};
    std::string description = {};
    // Shows the undo button beside the confirm button.
    bool confirmationPopup = false;
    bool closeButtonActive = false;
    // The button closes and destroys the popup itself instead of raising its
    // event (the open's callback still hears the answer).
    bool autoCloseOnUndo = false;
    bool autoCloseOnConfirm = false;
};

class PopupGeneric : public Popup {
public:
    engine::Ref<engine::Label> textTitle;
    engine::Ref<engine::Label> textDescription;
    engine::Ref<engine::Button> buttonConfirm;
    engine::Ref<engine::Button> buttonUndo;
    engine::Ref<engine::Button> buttonClose;
    engine::Ref<engine::Label> textButtonConfirm;
    engine::Ref<engine::Label> textButtonUndo;

    // Tag, texts, which buttons show and which close the popup themselves.
    virtual void Configure(PopupGenericOptions options);

    void OnConfirmTapped();
    void OnUndoTapped();
    // The close button: closes and destroys the popup.
    void OnCloseTapped();

    std::string TextButtonConfirm() const;
    std::string TextButtonUndo() const;
    bool AutoCloseOnUndo() const { return _autoCloseOnUndo; }
    bool AutoCloseOnConfirm() const { return _autoCloseOnConfirm; }

    void Describe(nlohmann::json& out) const override;

protected:
    void Awake() override;
    // Sets a label's text when the template has that label.
    static void SetText(const engine::Ref<engine::Label>& label, std::string text);
    static void Show(const engine::Ref<engine::Button>& button, bool visible);

    bool _autoCloseOnUndo = false;
    bool _autoCloseOnConfirm = false;
};
