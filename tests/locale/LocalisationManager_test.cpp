// The two table managers: their single instances, texts, languages and missing keys.
#include "locale/LocalisationManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "LocaleFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "locale/LanguangeInitialization.h"
#include "locale/PopupLocalisationManager.h"
#include "locale/TextFormatting.h"
#include "support/LogCapture.h"

namespace locale_test {
namespace {

using LocalisationManagerTest = LocaleTest;

// Runs the same life cycle for both managers: absent, made on first use, kept over a scene load,
// destroyed and made again.
TEST_F(LocalisationManagerTest, EachManagerIsOnePersistentObjectAtTheOriginUntilDestroyed) {
    struct Manager {
        const char* name;
        // Returns the common base class so that one table can hold both managers. Pointers to
        // functions with different return types don't convert to each other, hence the small
        // lambdas around Instance.
        engine::Component& (*instance)();
        bool (*isCreated)();
    };
    const Manager managers[] = {
        {"game", []() -> engine::Component& { return LocalisationManager::Instance(); }, &LocalisationManager::IsCreated},
        {"popup", []() -> engine::Component& { return PopupLocalisationManager::Instance(); },
         &PopupLocalisationManager::IsCreated},
    };
    for (const Manager& manager : managers) {
        SCOPED_TRACE(manager.name);
        EXPECT_FALSE(manager.isCreated());
        engine::Component& first = manager.instance();
        EXPECT_TRUE(manager.isCreated());
        // Same address means the second call found the first object and made no new one.
        EXPECT_EQ(&manager.instance(), &first);
        // The popup manager's object carries this same name, so the name can't be used to tell the
        // two apart.
        EXPECT_EQ(first.gameObject().Name(), "LocalisationManager");
        EXPECT_EQ(&first.gameObject().GetScene(), &Scenes().PersistentScene());
        EXPECT_EQ(first.transform().position().x, 0.0f);
        EXPECT_EQ(first.transform().position().y, 0.0f);

        // Replaces the active scene. The managers live in the persistent scene and so must come
        // through it.
        EmptyScene();
        Frames(1);
        EXPECT_EQ(&manager.instance(), &first) << "kept across scene loads";

        // Destruction takes effect as frames run, so a frame passes before the manager is expected
        // to be gone. From then on the reference first must not be used, which is why the address
        // isn't compared again.
        engine::Destroy(&first.gameObject());
        Frames(1);
        EXPECT_FALSE(manager.isCreated());
        manager.instance();
        EXPECT_TRUE(manager.isCreated()) << "made afresh on the next use";
    }
}

TEST_F(LocalisationManagerTest, SecondManagerAddedByHandRemovesItself) {
    // Both real managers have to exist first, as otherwise the components added to the stray
    // object would become the instances themselves.
    LocalisationManager& first = LocalisationManager::Instance();
    PopupLocalisationManager& popup = PopupLocalisationManager::Instance();
    testsupport::LogCapture log;
    engine::GameObject& stray = Scenes().ActiveScene()->CreateObject("Stray");
    stray.AddComponent<LocalisationManager>();
    stray.AddComponent<PopupLocalisationManager>();
    Frames(1);
    EXPECT_TRUE(log.Contains("LocalisationManager: a second instance was removed"));
    EXPECT_TRUE(log.Contains("PopupLocalisationManager: a second instance was removed"));
    // Asking the stray object for its components shows that a duplicate takes away just itself and
    // leaves the object it was put on.
    EXPECT_EQ(stray.GetComponent<LocalisationManager>(), nullptr);
    EXPECT_EQ(stray.GetComponent<PopupLocalisationManager>(), nullptr);
    // The duplicate must not take over as the instance on its way out.
    EXPECT_EQ(&LocalisationManager::Instance(), &first);
    EXPECT_EQ(&PopupLocalisationManager::Instance(), &popup);
}

// The popup fields are null for keys that the popup table doesn't contain, and the test then skips
// the popup manager.
struct TextCase {
    const char* key;
    LangCode language;
    const char* gameText;       // GetLocalisedText of the game manager
    const char* gameHtml;       // GetLocalisedTextForHtmlText of the game manager
    const char* popupText;      // the popup manager's, where the key is in its table
    const char* popupHtml;
};

// The plain text keeps quotes inside it and the Html variant drops them: A "big" deal becomes A
// big deal. A comma between quotes doesn't split the field, so "One, two" arrives whole.
TEST_F(LocalisationManagerTest, TextsOfTheCurrentLanguage) {
    const TextCase cases[] = {
        {"greeting", LangCode::EN, "Hello", "Hello", nullptr, nullptr},
        {"greeting", LangCode::IT, "Ciao", "Ciao", nullptr, nullptr},  // the first line of a key counts
        {"with_comma", LangCode::EN, "One, two", "One, two", nullptr, nullptr},
        {"with_comma", LangCode::IT, "Uno, due", "Uno, due", nullptr, nullptr},
        // The game table breaks lines; the popup table shows its texts as stored.
        {"two_lines", LangCode::EN, "Line one\nLine two", "Line one\nLine two", "Line one\\nLine two",
         "Line one\\nLine two"},
        {"two_lines", LangCode::IT, "Riga uno\nRiga due", "Riga uno\nRiga due", "Riga uno\\nRiga due",
         "Riga uno\\nRiga due"},
        {"quoted", LangCode::EN, "A \"big\" deal", "A big deal", "A \"big\" deal", "A big deal"},
        {"quoted", LangCode::IT, "Un \"grande\" affare", "Un grande affare", "Un \"grande\" affare",
         "Un grande affare"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::string(LangCodeName(c.language)));
        // Set on the game manager alone. The popup manager follows, so its texts below are
        // expected in the same language.
        LocalisationManager::SetCurrentLanguage(c.language);
        EXPECT_EQ(LocalisationManager::GetLocalisedText(c.key), c.gameText);
        EXPECT_EQ(LocalisationManager::GetLocalisedTextForHtmlText(c.key), c.gameHtml);
        // Asking for an absent key would log it and give an empty text, not the null of the table.
        if (!c.popupText) continue;
        EXPECT_EQ(PopupLocalisationManager::GetLocalisedText(c.key), c.popupText);
        EXPECT_EQ(PopupLocalisationManager::GetLocalisedTextForHtmlText(c.key), c.popupHtml);
    }
}

// The manager returns {coin} untouched, and filling it in is a separate step on the returned
// string.
TEST_F(LocalisationManagerTest, PlaceholdersAreLeftForTheCaller) {
    const std::string text = LocalisationManager::GetLocalisedText("price");
    EXPECT_EQ(text, "Unlock for {coin} coins");
    EXPECT_EQ(ReplacePlaceholder(text, "{coin}", "150"), "Unlock for 150 coins");
}

TEST_F(LocalisationManagerTest, MissingKeyGivesNoTextAndIsLoggedOncePerLanguage) {
    testsupport::LogCapture log;
    // Each table is asked six times, three rounds of plain and Html text, and must still log a
    // single line.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(LocalisationManager::GetLocalisedText("absent"), "");
        EXPECT_EQ(LocalisationManager::GetLocalisedTextForHtmlText("absent"), "");
        EXPECT_EQ(PopupLocalisationManager::GetLocalisedText("absent"), "");
        EXPECT_EQ(PopupLocalisationManager::GetLocalisedTextForHtmlText("absent"), "");
    }
    // Counts the lines that name the key in quotes, whichever table they come from: one for the
    // game texts and one for the popup texts make 2.
    const auto mentions = std::ranges::count_if(log.Lines(), [](const std::string& line) {
        return line.find("\"absent\"") != std::string::npos;
    });
    EXPECT_EQ(mentions, 2) << "one line per table, however often the key is asked for";
    EXPECT_TRUE(log.Has("no text for key \"absent\" in Localisation/game-texts (EN)"));
    EXPECT_TRUE(log.Has("no text for key \"absent\" in Localisation/standard-popup-texts (EN)"));

    // The record of reported keys counts per language, so the same key is logged once more after
    // the switch, now marked (IT).
    LocalisationManager::SetCurrentLanguage(LangCode::IT);
    EXPECT_EQ(LocalisationManager::GetLocalisedText("absent"), "");
    EXPECT_TRUE(log.Has("no text for key \"absent\" in Localisation/game-texts (IT)"));
}

TEST_F(LocalisationManagerTest, MissingTableIsLoggedAndGivesNoTexts) {
    testsupport::TempFolder empty;
    // Comes before the first use of either manager. They are made on demand, so they look for
    // their tables in this empty folder and not in the fixture's.
    engine::Resources::SetRoot(empty.Path());
    testsupport::LogCapture log(engine::LogLevel::Error);
    // A missing table behaves like a missing key for the caller: an empty text and no failure.
    EXPECT_EQ(LocalisationManager::GetLocalisedText("greeting"), "");
    EXPECT_EQ(PopupLocalisationManager::GetLocalisedText("Confirm"), "");
    EXPECT_TRUE(log.Has("the text table \"Localisation/game-texts\" is missing", engine::LogLevel::Error));
    EXPECT_TRUE(log.Has("the text table \"Localisation/standard-popup-texts\" is missing", engine::LogLevel::Error));
    LocalisationManager::SetCurrentLanguage(LangCode::IT);  // nothing to rebuild, nothing breaks
    EXPECT_TRUE(LocalisationManager::CurrentLanguageDictionary().empty());
}

TEST_F(LocalisationManagerTest, ChangingTheLanguageRaisesTheEventOnceWithEverythingInStep) {
    // Made up front, so that the calls below act on an existing manager and not on one created in
    // the middle of the first switch.
    LocalisationManager::Instance();
    // Declared before the subscription that writes to it. Locals go in reverse order, so the
    // handler is gone before the vector is.
    std::vector<std::string> seen;
    // Each entry joins the global language, the manager's language and a text. "IT IT Ciao" shows
    // that all three had changed before the event was raised, so handlers may read texts straight
    // away.
    engine::Subscription reader(LocalisationEvents::OnLangCodeChangedEvent, [&] {
        // Handlers already see the new language and its texts.
        seen.push_back(std::string(LangCodeName(CurrentLanguage::Get())) + " " +
                       std::string(LangCodeName(LocalisationManager::CurrentLanguage())) + " " +
                       LocalisationManager::GetLocalisedText("greeting"));
    });

    // Setting the language already in use is no change and raises nothing. The repeated IT further
    // down checks the same after a switch.
    LocalisationManager::SetCurrentLanguage(LangCode::EN);  // already English
    EXPECT_EQ(LanguageChanges(), 0);

    LocalisationManager::SetCurrentLanguage(LangCode::IT);
    EXPECT_EQ(LanguageChanges(), 1);
    EXPECT_EQ(seen, std::vector<std::string>{"IT IT Ciao"});
    LocalisationManager::SetCurrentLanguage(LangCode::IT);
    EXPECT_EQ(LanguageChanges(), 1);

    testsupport::LogCapture log(engine::LogLevel::Error);
    // The value 7 is no known language: it is logged and ignored, so no event is raised and
    // Italian stays.
    LocalisationManager::SetCurrentLanguage(static_cast<LangCode>(7));
    EXPECT_EQ(LanguageChanges(), 1);
    EXPECT_EQ(CurrentLanguage::Get(), LangCode::IT);
    EXPECT_TRUE(log.Has("unknown language 7 ignored", engine::LogLevel::Error));

    // Goes back to English from Italian, which is a real change and so brings the count from 1 to
    // 2.
    LanguangeInitialization::InitializeLangiage();
    EXPECT_EQ(LanguageChanges(), 2);
    EXPECT_EQ(CurrentLanguage::Get(), LangCode::EN);
    EXPECT_EQ(LocalisationManager::GetLocalisedText("greeting"), "Hello");
}

TEST_F(LocalisationManagerTest, ManagerMadeAfterALanguageChangeStartsInIt) {
    // No manager exists yet, so nothing can pass the change on. The managers have to read the
    // current language when they are made.
    CurrentLanguage::Set(LangCode::IT);
    EXPECT_EQ(LocalisationManager::GetLocalisedText("greeting"), "Ciao");
    EXPECT_EQ(PopupLocalisationManager::GetLocalisedText("Undo"), "Annulla");
    EXPECT_EQ(PopupLocalisationManager::CurrentLanguage(), LangCode::IT);
}

TEST_F(LocalisationManagerTest, LanguageSetBehindTheManagersBackStillPicksTheRightColumn) {
    EXPECT_EQ(LocalisationManager::GetLocalisedText("greeting"), "Hello");
    // Changes the language without telling the manager, which is already in English from the line
    // above. The next lookup has to notice the difference by itself.
    CurrentLanguage::Set(LangCode::IT);
    EXPECT_EQ(LocalisationManager::GetLocalisedText("greeting"), "Ciao");
    EXPECT_EQ(PopupLocalisationManager::GetLocalisedText("Undo"), "Annulla");
    EXPECT_EQ(LanguageChanges(), 0) << "only a change through the manager is announced";
}

TEST_F(LocalisationManagerTest, LanguageDictionaryOfAnyLanguageLeavesTheCurrentOneAlone) {
    // Asks for Italian while the game stays in English. This is a look into the table and not a
    // switch, as the checks on the current language below confirm.
    const LanguageDictionary italian = LocalisationManager::GetLanguageDictionary(LangCode::IT);
    EXPECT_EQ(italian.at("greeting"), "Ciao");
    // The dictionary holds a backslash followed by an n. The game manager turns that into a line
    // break when a text is asked for, not when the table is read.
    EXPECT_EQ(italian.at("two_lines"), "Riga uno\\nRiga due") << "stored as written";
    // The table has six lines of texts but "greeting" appears twice, which leaves five keys, and
    // the first line of the two is the one kept.
    EXPECT_EQ(italian.size(), 5u);
    EXPECT_EQ(LocalisationManager::CurrentLanguage(), LangCode::EN);
    EXPECT_EQ(LocalisationManager::CurrentLanguageDictionary().at("greeting"), "Hello");
    EXPECT_EQ(PopupLocalisationManager::GetLanguageDictionary(LangCode::IT).at("Confirm"), "Conferma");
}

// The popup texts speak the game's language, so an English player never sees
// Italian buttons in a standard popup.
TEST_F(LocalisationManagerTest, PopupTextsFollowTheGameLanguage) {
    // Nothing has set the popup manager's language at this point: it starts in that of the game.
    EXPECT_EQ(PopupLocalisationManager::CurrentLanguage(), LangCode::EN);
    EXPECT_EQ(PopupLocalisationManager::GetLocalisedText("Undo"), "Cancel");

    LocalisationManager::SetCurrentLanguage(LangCode::IT);
    EXPECT_EQ(PopupLocalisationManager::CurrentLanguage(), LangCode::IT);
    EXPECT_EQ(PopupLocalisationManager::GetLocalisedText("Undo"), "Annulla");

    // Resetting the language reaches the popup texts too, just as a switch through the game
    // manager does.
    LanguangeInitialization::InitializeLangiage();
    EXPECT_EQ(PopupLocalisationManager::GetLocalisedText("Undo"), "Cancel");
}

TEST_F(LocalisationManagerTest, PopupLanguageSetOnItsOwnHoldsUntilTheGameLanguageChanges) {
    // The dependence runs one way: the popup manager follows the game, but a change made here
    // stays with the popup texts.
    PopupLocalisationManager::SetCurrentLanguage(LangCode::IT);
    EXPECT_EQ(PopupLocalisationManager::GetLocalisedText("Confirm"), "Conferma");
    EXPECT_EQ(LocalisationManager::CurrentLanguage(), LangCode::EN) << "the game's language is not touched";
    EXPECT_EQ(LocalisationManager::GetLocalisedText("greeting"), "Hello");
    EXPECT_EQ(LanguageChanges(), 0) << "the popup manager raises no event";

    // Two switches are needed. The game is already in English, so setting English alone would be
    // no change and the popup texts would stay Italian.
    LocalisationManager::SetCurrentLanguage(LangCode::IT);
    LocalisationManager::SetCurrentLanguage(LangCode::EN);
    EXPECT_EQ(PopupLocalisationManager::GetLocalisedText("Confirm"), "Confirm");
}

TEST_F(LocalisationManagerTest, ShippedPopupButtonsAreEnglishForEnglishPlayers) {
    // Puts the shipped tables back in place of the fixture's. It has to happen before the managers
    // are first used, because that is when they read their tables.
    engine::Resources::ResetRoot();
    LanguangeInitialization::InitializeLangiage();
    EXPECT_EQ(PopupLocalisationManager::GetLocalisedText("Undo"), "Cancel");
    EXPECT_EQ(LocalisationManager::GetLocalisedText("gen_confirm_button"), "Yes");
    LocalisationManager::SetCurrentLanguage(LangCode::IT);
    EXPECT_EQ(PopupLocalisationManager::GetLocalisedText("Undo"), "Annulla");
    // Also checks that a letter outside ASCII comes through the table unharmed.
    EXPECT_EQ(LocalisationManager::GetLocalisedText("gen_confirm_button"), "Sì");
}

}  // namespace
}  // namespace locale_test
