/*
 * Runs a one-line text entry on top of UTF-8 helpers that step over whole code points. A click
 * gives the field focus, and while it holds focus Update gathers the frame's keys into a copy of
 * the text and hands that to SetText. SetText is the one place where the stored text changes, so
 * line-break removal, the character limit and the change event apply to typed and assigned text
 * alike. Return or disabling ends the edit.
 */
#include "engine/ui/InputField.h"

#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
// UTF-8 continuation bytes have the bit form 10xxxxxx: in "é" (C3 A9), A9 & C0 is 80, while C3 &
// C0 is C0 and marks a lead byte.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

std::size_t Utf8Length(std::string_view text) {
    std::size_t n = 0;
    for (char c : text)
        if (!IsContinuation(c)) ++n;
    return n;
}

std::string Utf8Truncate(std::string_view text, std::size_t codepoints) {
    std::size_t n = 0, i = 0;
    for (; i < text.size(); ++i) {
        if (!IsContinuation(text[i])) {
            // Stops at the lead byte after the last allowed code point, so the continuation bytes
            // of the last kept one stay with it.
            if (n == codepoints) break;
            ++n;
        }
    }
    return std::string(text.substr(0, i));
}

std::string Utf8DropLast(std::string_view text) {
    if (text.empty()) return {};
    // Walks back to the last lead byte: "aé" is three bytes, i goes from 2 to 1, and "a" remains.
    std::size_t i = text.size() - 1;
    while (i > 0 && IsContinuation(text[i])) --i;
    return std::string(text.substr(0, i));
}

void InputField::SetText(std::string text) {
    // Line breaks never enter a one-line field.
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    if (characterLimit_ > 0) text = Utf8Truncate(text, static_cast<std::size_t>(characterLimit_));
    // Typing at the limit ends here: the extra character was cut off, so no change event is
    // raised.
    if (text == text_) return Show();
    text_ = std::move(text);
    Show();
    onValueChanged.Raise(text_);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    // SetText takes its argument by value, so passing the field's own text is fine; it cuts the
    // text and raises onValueChanged.
    if (characterLimit_ > 0 && Utf8Length(text_) > static_cast<std::size_t>(characterLimit_)) SetText(text_);
}

void InputField::SetTextComponent(Label* label) {
    textComponent_ = label;
    Show();
}

void InputField::SetPlaceholder(Graphic* g) {
    placeholder_ = g;
    Show();
}

void InputField::Show() {
    if (Label* label = textComponent_.Get()) label->SetText(text_);
    if (Graphic* p = placeholder_.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    EventSystem::current().SetFocused(this);
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a handler that calls this again returns at once and onEndEdit
    // is not raised twice.
    focused_ = false;
    EventSystem::current().SetFocused(nullptr);
    onEndEdit.Raise(text_);
}

void InputField::OnPointerClick(const PointerEvent&) { ActivateInputField(); }

void InputField::Update() {
    if (!focused_) return;
    std::string next = text_;
    // Backspace acts before the typed characters, and Return is checked last, so characters
    // arriving in the same frame as Return are still part of the final text.
    if (Input::GetKeyDown(Key::Backspace)) next = Utf8DropLast(next);
    next += Input::inputString();
    if (next != text_) SetText(std::move(next));
    if (Input::GetKeyDown(Key::Return)) DeactivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Describe(nlohmann::json& out) const {
    Selectable::Describe(out);
    out["text"] = text_;
    if (characterLimit_ > 0) out["characterLimit"] = characterLimit_;
    if (focused_) out["focused"] = true;
}

}  // namespace engine
