/*
 * Goes through LocalisationManager, so a switch from another language raises the change event; if
 * English is already current, nothing happens.
 */
#include "locale/LanguangeInitialization.h"

#include "locale/LocalisationManager.h"

void LanguangeInitialization::InitializeLangiage() { LocalisationManager::SetCurrentLanguage(LangCode::EN); }
