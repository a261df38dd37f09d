#pragma once
// The texts of the shared kit's standard popups
// ("Localisation/standard-popup-texts"), shown as stored: "\n" stays as it is.
//
// One per process, on a persistent object that is also named
// "LocalisationManager"; a second one is never made while one exists. Its
// language follows the game's: it starts in the game's language and takes up
// every later change of it (through LocalisationManager or not), so an
// English player never sees Italian buttons in a standard popup.
// SetCurrentLanguage picks another column until the game's language next
// changes; it raises no event.
//
// A key missing from the table gives no text (logged once per key and language).
#include <optional>

#include "engine/events/Event.h"
#include "locale/LangCode.h"
#include "locale/LocalisedTextLookup.h"
#include "locale/TextTableManager.h"

class PopupLocalisationManager final : public TextTableManager<PopupLocalisationManager> {
public:
    static constexpr const char* kTableResource = "Localisation/standard-popup-texts";
    static constexpr const char* kObjectName = "LocalisationManager";
    // Texts come back as stored.
    static constexpr LineBreakEscapes kLineBreaks = LineBreakEscapes::Keep;

    static LangCode CurrentLanguage();
    // Rebuilds the texts for a different language; no event.
    static void SetCurrentLanguage(LangCode language);

protected:
    void OnTableLoaded() override;
    LoadedTextTable& ReadingTable() override;
    std::optional<LangCode> DescribedLanguage() const override;

private:
    LangCode followedGameLanguage_ = LangCode::EN;  // the game's language when last taken up
    engine::Subscription gameLanguageChanged_;
};
