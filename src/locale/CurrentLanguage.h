#pragma once
// The language the game is in, read by everything that picks language-bound
// resources (level folders, dictionaries, the tutorial word). English until
// the localisation manager sets it; the launch sets English as well.
#include "locale/LangCode.h"

class CurrentLanguage {
public:
    CurrentLanguage() = delete;

    static LangCode Get();
    // Stores the language; a value outside the enumeration is logged and ignored.
    static void Set(LangCode language);
};
