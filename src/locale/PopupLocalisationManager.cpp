#include "locale/PopupLocalisationManager.h"

#include "locale/CurrentLanguage.h"
#include "locale/LocalisationEvents.h"

void PopupLocalisationManager::OnTableLoaded() {
    followedGameLanguage_ = currentLanguageDictionary->Language();
    // Every announced change is taken up, even one undone before the next look-up.
    gameLanguageChanged_ = engine::Subscription(LocalisationEvents::OnLangCodeChangedEvent, [this] {
        followedGameLanguage_ = ::CurrentLanguage::Get();
        currentLanguageDictionary->SetLanguage(followedGameLanguage_);
    });
}

LoadedTextTable& PopupLocalisationManager::ReadingTable() {
    // A change not announced yet (a label refreshed by the same event before
    // this manager heard it, or the language set directly) is taken up here.
    if (const LangCode game = ::CurrentLanguage::Get(); game != followedGameLanguage_) {
        followedGameLanguage_ = game;
        currentLanguageDictionary->SetLanguage(game);
    }
    return *currentLanguageDictionary;
}

std::optional<LangCode> PopupLocalisationManager::DescribedLanguage() const {
    if (!currentLanguageDictionary) return std::nullopt;
    return currentLanguageDictionary->Language();
}

LangCode PopupLocalisationManager::CurrentLanguage() { return Table().Language(); }

void PopupLocalisationManager::SetCurrentLanguage(LangCode language) {
    if (!IsKnownLanguage(language, ServiceName())) return;
    Table().SetLanguage(language);
}
