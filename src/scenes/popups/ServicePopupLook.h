#pragma once
// The shared layout of the short service popups (reminders, rating, privacy,
// tracking consent): a card with an icon badge, a title, a text and one or
// two pill buttons at the bottom.
#include <string>

#include "scenes/popups/PopupLook.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace popuplook {

struct ServiceCard {
    engine::GameObject& card;
    engine::Label& title;
    engine::Label& description;
    engine::Button& confirm;
    engine::Button* undo;  // null for a one-button card
};

// Keys are of the standard-popup table; an empty undo key makes a one-button card.
// The text fills the card between the title and the last `bottomReserved` units.
ServiceCard BuildServiceCard(engine::GameObject& root, const std::string& glyph, const char* titleKey,
                             const char* descriptionKey, const char* confirmKey, const char* undoKey,
                             float height = 760, float bottomReserved = 230);

}  // namespace popuplook
