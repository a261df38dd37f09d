#pragma once
// Raised when the game's language changes, after the game texts have been
// rebuilt and the new language stored, so handlers read the new texts.
#include "engine/events/Event.h"

class LocalisationEvents {
public:
    LocalisationEvents() = delete;

    static engine::Event<> OnLangCodeChangedEvent;
    // Does nothing when nobody listens.
    static void LangCodeChanged();
};
