#pragma once
// The standard word-list entry, registered as "Play/WordEntry": a rounded
// pill with the word in bold, and a line across it shown once the word is
// found (the word then fades to the found colour).
#include "engine/core/Math.h"

class WordEntryTemplate {
public:
    WordEntryTemplate() = delete;

    static constexpr const char* kName = "Play/WordEntry";
    static constexpr engine::Vec2 kSize{300, 84};

    // Registers the template unless one of that name is there already.
    static void Register();
};
