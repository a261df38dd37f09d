/*
 * Supplies a label's text and table language from LocalisationManager, choosing the HTML variant
 * of the look-up for rich text.
 */
#include "locale/LocalisedTextBehaviour.h"

#include "locale/LocalisationManager.h"

std::string LocalisedTextBehaviour::LookUp(std::string_view key, bool richText) const {
    return richText ? LocalisationManager::GetLocalisedTextForHtmlText(key) : LocalisationManager::GetLocalisedText(key);
}

LangCode LocalisedTextBehaviour::TableLanguage() const { return LocalisationManager::CurrentLanguage(); }
