#include "locale/PopupLocalisationManager.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "locale/CurrentLanguage.h"
#include "locale/LocalisationEvents.h"

engine::Ref<PopupLocalisationManager> PopupLocalisationManager::_instance;
bool PopupLocalisationManager::created = false;

PopupLocalisationManager::~PopupLocalisationManager() { Forget(); }

void PopupLocalisationManager::OnDestroy() { Forget(); }

void PopupLocalisationManager::Forget() {
    if (_instance.Raw() != this) return;
    _instance.Reset();
    created = false;
}

PopupLocalisationManager& PopupLocalisationManager::Instance() {
    if (PopupLocalisationManager* existing = _instance.Get()) return *existing;
    created = true;
    engine::GameObject& owner = engine::SceneManager::Instance().PersistentScene().CreateObject(kObjectName);
    PopupLocalisationManager& manager = owner.AddComponent<PopupLocalisationManager>();
    _instance = &manager;
    if (!manager.currentLanguageDictionary) manager.Initialise();
    return manager;
}

void PopupLocalisationManager::Awake() {
    if (PopupLocalisationManager* existing = _instance.Get(); existing && existing != this) {
        engine::Log::Warning("PopupLocalisationManager: a second instance was removed");
        engine::Destroy(this);
        return;
    }
    _instance = this;
    created = true;
    if (!currentLanguageDictionary) Initialise();
}

void PopupLocalisationManager::Initialise() {
    followedGameLanguage_ = ::CurrentLanguage::Get();
    currentLanguageDictionary.emplace(kTableResource, followedGameLanguage_, LineBreakEscapes::Keep);
    // Every announced change is taken up, even one undone before the next look-up.
    gameLanguageChanged_ = engine::Subscription(LocalisationEvents::OnLangCodeChangedEvent, [this] {
        followedGameLanguage_ = ::CurrentLanguage::Get();
        currentLanguageDictionary->SetLanguage(followedGameLanguage_);
    });
}

LoadedTextTable& PopupLocalisationManager::Table() {
    // A change not announced yet (a label refreshed by the same event before
    // this manager heard it, or the language set directly) is taken up here.
    if (const LangCode game = ::CurrentLanguage::Get(); game != followedGameLanguage_) {
        followedGameLanguage_ = game;
        currentLanguageDictionary->SetLanguage(game);
    }
    return *currentLanguageDictionary;
}

LanguageDictionary PopupLocalisationManager::GetLanguageDictionary(LangCode language) {
    return Instance().Table().DictionaryFor(language);
}

const LanguageDictionary& PopupLocalisationManager::CurrentLanguageDictionary() {
    return Instance().Table().CurrentDictionary();
}

LangCode PopupLocalisationManager::CurrentLanguage() { return Instance().Table().Language(); }

void PopupLocalisationManager::SetCurrentLanguage(LangCode language) {
    if (LangCodeName(language).empty()) {
        engine::Log::Error("PopupLocalisationManager: unknown language " +
                           std::to_string(static_cast<int>(language)) + " ignored");
        return;
    }
    Instance().Table().SetLanguage(language);
}

std::string PopupLocalisationManager::GetLocalisedText(std::string_view key) { return Instance().Table().Text(key); }

std::string PopupLocalisationManager::GetLocalisedTextForHtmlText(std::string_view key) {
    return Instance().Table().HtmlText(key);
}

void PopupLocalisationManager::Describe(nlohmann::json& out) const {
    if (!currentLanguageDictionary) return;
    out["language"] = LangCodeName(currentLanguageDictionary->Language());
    out["texts"] = currentLanguageDictionary->CurrentDictionary().size();
}
