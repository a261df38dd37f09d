#pragma once
// A one-line text entry (the nickname popup): focused by a tap, takes typed
// text while focused, Backspace deletes a character, Return ends the edit.
// The text shows in `textComponent`; `placeholder` shows while it is empty.
#include <string>

#include "engine/events/Event.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"

namespace engine {

class InputField : public Selectable {
public:
    const std::string& text() const { return text_; }
    // Sets the text (cut to the character limit); raises onValueChanged when it changes.
    void SetText(std::string text);
    // Characters (code points) allowed; 0 means no limit.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    Label* textComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Label* label);
    Graphic* placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* g);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    void OnPointerClick(const PointerEvent&) override;
    void Describe(nlohmann::json& out) const override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Show();
    std::string text_;
    int characterLimit_ = 0;
    Ref<Label> textComponent_;
    Ref<Graphic> placeholder_;
    bool focused_ = false;
};

// Counts code points and cuts UTF-8 text to a number of them.
std::size_t Utf8Length(std::string_view text);
std::string Utf8Truncate(std::string_view text, std::size_t codepoints);
std::string Utf8DropLast(std::string_view text);

}  // namespace engine
