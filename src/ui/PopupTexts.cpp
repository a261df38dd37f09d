/*
 * Loads the popup table on the first call and keeps one lookup built from it for later calls. The
 * lookup is given the current language before every query, so a language change takes effect
 * without rebuilding it.
 */
#include "ui/PopupTexts.h"

#include <optional>

#include "engine/platform/Log.h"
#include "engine/storage/Resources.h"
#include "locale/CurrentLanguage.h"
#include "locale/LocalisedTextLookup.h"

namespace {
constexpr std::string_view kTable = "Localisation/standard-popup-texts";
}

std::string PopupLocalisedText(std::string_view key) {
    // Read once; the language is checked on every call.
    static const std::optional<std::string> table = engine::Resources::LoadText(kTable);
    // A failed load is remembered too, so every later call also returns the key itself.
    if (!table) return std::string(key);
    static LocalisedTextLookup lookup(*table, CurrentLanguage::Get(), LineBreakEscapes::Keep);
    lookup.SetCurrentLanguage(CurrentLanguage::Get());
    return lookup.GetLocalisedText(key);
}
