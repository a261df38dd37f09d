#pragma once
// The name of a popup template under "Popup/" (and of the popup object an
// open makes), as the popup manager takes it. Typed, so that an open cannot
// be handed a tag, a scene name or any other text by mistake, and made only
// from compile-time constants: the game's names are in PopupConstants and
// GamePopups; a test or tool with a template of its own spells one out,
// PopupName{"PlainPopup"}.
#include <string_view>

class PopupName {
public:
    consteval explicit PopupName(std::string_view name) : name_(name) {}

    constexpr std::string_view value() const { return name_; }

    friend constexpr bool operator==(PopupName a, PopupName b) { return a.name_ == b.name_; }
    // Against an object's name: popup.gameObject().Name() == GamePopups::POPUP_WIN.
    friend constexpr bool operator==(PopupName a, std::string_view b) { return a.name_ == b; }

private:
    std::string_view name_;
};
