#pragma once
// The game's own texts ("Localisation/game-texts") in the current language.
//
// One per process, on a persistent object "LocalisationManager" made by the
// first use of any operation. The language is the process-wide one that the
// level folders, dictionaries and the tutorial word read too (CurrentLanguage);
// switch it here, so the texts follow and LocalisationEvents reports it. If
// the shared language is changed behind the manager's back, the next look-up
// still reads the right column, but nothing on screen is refreshed.
//
// A key missing from the table gives no text in every build (logged once per
// key and language): an empty label is easier to spot in play than a key
// that looks almost like a text.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "locale/LangCode.h"
#include "locale/LoadedTextTable.h"

class LocalisationManager final : public engine::Component {
public:
    static constexpr const char* kTableResource = "Localisation/game-texts";
    static constexpr const char* kObjectName = "LocalisationManager";

    ~LocalisationManager() override;

    static LocalisationManager& Instance();
    // True while an instance exists.
    static bool IsCreated() { return created; }

    // Loads the table and builds the texts of the current language.
    void Initialise();

    // The table parsed for `language`, whatever the current language is.
    static LanguageDictionary GetLanguageDictionary(LangCode language);
    static const LanguageDictionary& CurrentLanguageDictionary();

    static LangCode CurrentLanguage();
    // A different language rebuilds the texts, stores the language and raises
    // OnLangCodeChangedEvent once; the same language does nothing. Values
    // outside the enumeration are logged and ignored.
    static void SetCurrentLanguage(LangCode language);

    // The text with every backslash-n turned into a line break; "" when missing.
    static std::string GetLocalisedText(std::string_view key);
    // The same without double quotes, for rich-text labels.
    static std::string GetLocalisedTextForHtmlText(std::string_view key);

    void Describe(nlohmann::json& out) const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    LoadedTextTable& Table();
    void Forget();

    std::optional<LoadedTextTable> currentLanguageDictionary;

    static engine::Ref<LocalisationManager> _instance;
    static bool created;
};
