#pragma once
// The texts of the shared kit's standard popups
// ("Localisation/standard-popup-texts"), shown as stored: "\n" stays as it is.
//
// One per process, on a persistent object that is also named
// "LocalisationManager"; `created` keeps a second one from being made while
// one exists. Its language follows the game's: it starts in the game's
// language and takes up every later change of it (through
// LocalisationManager or not), so an English player never sees Italian
// buttons in a standard popup. SetCurrentLanguage picks another column until
// the game's language next changes; it raises no event.
//
// A key missing from the table gives no text (logged once per key and language).
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "locale/LangCode.h"
#include "locale/LoadedTextTable.h"

class PopupLocalisationManager final : public engine::Component {
public:
    static constexpr const char* kTableResource = "Localisation/standard-popup-texts";
    static constexpr const char* kObjectName = "LocalisationManager";

    ~PopupLocalisationManager() override;

    static PopupLocalisationManager& Instance();
    static bool IsCreated() { return created; }

    // Loads the table and builds the texts of the game's current language.
    void Initialise();

    static LanguageDictionary GetLanguageDictionary(LangCode language);
    static const LanguageDictionary& CurrentLanguageDictionary();

    static LangCode CurrentLanguage();
    // Rebuilds the texts for a different language; no event.
    static void SetCurrentLanguage(LangCode language);

    // The text as stored; "" when missing.
    static std::string GetLocalisedText(std::string_view key);
    // The stored text without double quotes, for rich-text labels.
    static std::string GetLocalisedTextForHtmlText(std::string_view key);

    void Describe(nlohmann::json& out) const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    LoadedTextTable& Table();
    void Forget();

    std::optional<LoadedTextTable> currentLanguageDictionary;
    LangCode followedGameLanguage_ = LangCode::EN;  // the game's language when last taken up
    engine::Subscription gameLanguageChanged_;

    static engine::Ref<PopupLocalisationManager> _instance;
    static bool created;
};
