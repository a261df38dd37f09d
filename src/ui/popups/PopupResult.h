#pragma once
// What became of a popup, as the open that showed it hears it (see
// PopupOpenOptions::onResult).
#include <functional>

enum class PopupResult {
    Confirmed,  // its confirm button was tapped
    Undone,     // its undo button was tapped
    Closed,     // it left the stack, whatever closed it; always the last call
};

using PopupResultCallback = std::function<void(PopupResult)>;
