/*
 * Fills popup labels through PopupLocalisationManager, whose look-ups and language query first
 * take up a game language change not yet announced.
 */
#include "locale/PopupLocalisedTextBehaviour.h"

#include "locale/PopupLocalisationManager.h"

std::string PopupLocalisedTextBehaviour::LookUp(std::string_view key, bool richText) const {
    return richText ? PopupLocalisationManager::GetLocalisedTextForHtmlText(key)
                    : PopupLocalisationManager::GetLocalisedText(key);
}

LangCode PopupLocalisedTextBehaviour::TableLanguage() const { return PopupLocalisationManager::CurrentLanguage(); }
