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

#include "locale/LangCode.h"
#include "locale/LocalisedTextLookup.h"
#include "locale/TextTableManager.h"

class LocalisationManager final : public TextTableManager<LocalisationManager> {
public:
    static constexpr const char* kTableResource = "Localisation/game-texts";
    static constexpr const char* kObjectName = "LocalisationManager";
    // "\n" in a text is a line break.
    static constexpr LineBreakEscapes kLineBreaks = LineBreakEscapes::Expand;

    static LangCode CurrentLanguage();
    // A different language rebuilds the texts, stores the language and raises
    // OnLangCodeChangedEvent once; the same language does nothing. Values
    // outside the enumeration are logged and ignored.
    static void SetCurrentLanguage(LangCode language);

protected:
    LoadedTextTable& ReadingTable() override;
    std::optional<LangCode> DescribedLanguage() const override;
};
