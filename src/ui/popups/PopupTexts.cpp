/*
 * Hands each lookup by key straight to the localisation manager.
 */
#include "ui/popups/PopupTexts.h"

#include "locale/PopupLocalisationManager.h"

std::string PopupLocalisedText(std::string_view key) { return PopupLocalisationManager::GetLocalisedText(key); }
