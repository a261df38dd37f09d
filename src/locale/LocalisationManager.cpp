#include "locale/LocalisationManager.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "locale/CurrentLanguage.h"
#include "locale/LocalisationEvents.h"

engine::Ref<LocalisationManager> LocalisationManager::_instance;
bool LocalisationManager::created = false;

LocalisationManager::~LocalisationManager() { Forget(); }

void LocalisationManager::OnDestroy() { Forget(); }

void LocalisationManager::Forget() {
    if (_instance.Raw() != this) return;
    _instance.Reset();
    created = false;
}

LocalisationManager& LocalisationManager::Instance() {
    if (LocalisationManager* existing = _instance.Get()) return *existing;
    created = true;
    engine::GameObject& owner = engine::SceneManager::Instance().PersistentScene().CreateObject(kObjectName);
    LocalisationManager& manager = owner.AddComponent<LocalisationManager>();
    _instance = &manager;
    if (!manager.currentLanguageDictionary) manager.Initialise();
    return manager;
}

void LocalisationManager::Awake() {
    if (LocalisationManager* existing = _instance.Get(); existing && existing != this) {
        engine::Log::Warning("LocalisationManager: a second instance was removed");
        engine::Destroy(this);
        return;
    }
    _instance = this;
    created = true;
    if (!currentLanguageDictionary) Initialise();
}

void LocalisationManager::Initialise() {
    currentLanguageDictionary.emplace(kTableResource, ::CurrentLanguage::Get(), LineBreakEscapes::Expand);
}

LoadedTextTable& LocalisationManager::Table() {
    LoadedTextTable& table = *currentLanguageDictionary;
    // Keeps reading the column of the shared language even when it was set
    // directly; only SetCurrentLanguage refreshes what is on screen.
    table.SetLanguage(::CurrentLanguage::Get());
    return table;
}

LanguageDictionary LocalisationManager::GetLanguageDictionary(LangCode language) {
    return Instance().Table().DictionaryFor(language);
}

const LanguageDictionary& LocalisationManager::CurrentLanguageDictionary() {
    return Instance().Table().CurrentDictionary();
}

LangCode LocalisationManager::CurrentLanguage() { return ::CurrentLanguage::Get(); }

void LocalisationManager::SetCurrentLanguage(LangCode language) {
    if (LangCodeName(language).empty()) {
        engine::Log::Error("LocalisationManager: unknown language " + std::to_string(static_cast<int>(language)) +
                           " ignored");
        return;
    }
    if (language == ::CurrentLanguage::Get()) return;
    // Stored before the event, so handlers that read the language (level
    // folders, dictionaries) already see the new one.
    ::CurrentLanguage::Set(language);
    Instance().Table();
    engine::Log::Info("LocalisationManager: language " + std::string(LangCodeName(language)));
    LocalisationEvents::LangCodeChanged();
}

std::string LocalisationManager::GetLocalisedText(std::string_view key) { return Instance().Table().Text(key); }

std::string LocalisationManager::GetLocalisedTextForHtmlText(std::string_view key) {
    return Instance().Table().HtmlText(key);
}

void LocalisationManager::Describe(nlohmann::json& out) const {
    out["language"] = LangCodeName(::CurrentLanguage::Get());
    out["texts"] = currentLanguageDictionary ? currentLanguageDictionary->CurrentDictionary().size() : 0;
}
