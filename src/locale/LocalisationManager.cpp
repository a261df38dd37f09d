#include "locale/LocalisationManager.h"

#include <string>

#include "engine/base/Log.h"
#include "locale/CurrentLanguage.h"
#include "locale/LocalisationEvents.h"

LoadedTextTable& LocalisationManager::ReadingTable() {
    LoadedTextTable& table = *currentLanguageDictionary;
    // Keeps reading the column of the shared language even when it was set
    // directly; only SetCurrentLanguage refreshes what is on screen.
    table.SetLanguage(::CurrentLanguage::Get());
    return table;
}

std::optional<LangCode> LocalisationManager::DescribedLanguage() const { return ::CurrentLanguage::Get(); }

LangCode LocalisationManager::CurrentLanguage() { return ::CurrentLanguage::Get(); }

void LocalisationManager::SetCurrentLanguage(LangCode language) {
    if (!IsKnownLanguage(language, ServiceName())) return;
    if (language == ::CurrentLanguage::Get()) return;
    // Stored before the event, so handlers that read the language (level
    // folders, dictionaries) already see the new one.
    ::CurrentLanguage::Set(language);
    Table();
    engine::Log::Info("LocalisationManager: language " + std::string(LangCodeName(language)));
    LocalisationEvents::LangCodeChanged();
}
