#pragma once
// A clean engine with two small text tables of the test's own in place of the
// shipped ones, the game in English and no table manager made yet.
#include <string_view>

#include "engine/storage/Resources.h"
#include "locale/CurrentLanguage.h"
#include "locale/LocalisationEvents.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace locale_test {

// Quotes inside a text are not escapes: the fields are trimmed of quotes at
// their ends only, so "A "big" deal" keeps its inner ones.
inline constexpr std::string_view kGameTable =
    "KEY,IT,EN\n"
    "greeting,\"Ciao\",\"Hello\"\n"
    "two_lines,\"Riga uno\\nRiga due\",\"Line one\\nLine two\"\n"
    "with_comma,\"Uno, due\",\"One, two\"\n"
    "quoted,\"Un \"grande\" affare\",\"A \"big\" deal\"\n"
    "price,\"Sblocca per {coin} monete\",\"Unlock for {coin} coins\"\n"
    "greeting,\"Salve\",\"Good day\"\n";

inline constexpr std::string_view kPopupTable =
    "KEY,IT,EN\n"
    "Confirm,\"Conferma\",\"Confirm\"\n"
    "Undo,\"Annulla\",\"Cancel\"\n"
    "two_lines,\"Riga uno\\nRiga due\",\"Line one\\nLine two\"\n"
    "quoted,\"Un \"grande\" affare\",\"A \"big\" deal\"\n";

class LocaleTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CurrentLanguage::Set(LangCode::EN);
        testsupport::WriteFile(resources_ / "Localisation/game-texts.csv", kGameTable);
        testsupport::WriteFile(resources_ / "Localisation/standard-popup-texts.csv", kPopupTable);
        engine::Resources::SetRoot(resources_.Path());
        EmptyScene();
    }
    void TearDown() override {
        EngineTest::TearDown();  // destroys the managers with the persistent scene
        engine::Resources::ResetRoot();
        CurrentLanguage::Set(LangCode::EN);
    }

    // Counts language-changed events while the test runs.
    int LanguageChanges() const { return changes_; }

private:
    testsupport::TempFolder resources_;
    int changes_ = 0;
    engine::Subscription counting_{LocalisationEvents::OnLangCodeChangedEvent, [this] { ++changes_; }};
};

}  // namespace locale_test
