// Labels that fill themselves from a key, and follow the game's language.
#include "locale/LocalisedTextBehaviour.h"

#include <gtest/gtest.h>

#include <string>

#include "LocaleFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "locale/LocalisationManager.h"
#include "locale/PopupLocalisedTextBehaviour.h"
#include "support/LogCapture.h"

namespace locale_test {
namespace {

// Builds labels in the active scene for the tests below. The behaviour type is a template
// parameter, so game and popup labels are set up in the same way.
class LocalisedTextBehaviourTest : public LocaleTest {
protected:
    // A label with its behaviour, the key authored as a template would hold it.
    template <class Behaviour>
    engine::Label& Element(const std::string& name, const std::string& key, bool richText = true) {
        engine::GameObject& object = Scenes().ActiveScene()->CreateObject(name);
        engine::Label& label = object.AddComponent<engine::Label>();
        label.SetRichText(richText);
        // A text that no key yields, so a test can tell a label that was left alone from one that
        // was filled or emptied.
        label.SetText("authored");
        // The key is written straight to the field, not through SetTextKey, so the label still
        // shows "authored" until the scene starts.
        object.AddComponent<Behaviour>().TextKey = key;
        return label;
    }
};

TEST_F(LocalisedTextBehaviourTest, LabelsShowTheirKeysTextWhenTheSceneStarts) {
    struct Case {
        const char* name;
        // A reference to the live component, so the text read after the frame is the one the
        // behaviour wrote.
        engine::Label& label;
        const char* expected;
    };
    // Building this table also creates the ten objects, so all of them exist before the first
    // frame. The same key "quoted" is used with rich text on and off: the plain label keeps the
    // double quotes and the rich one loses them. "two_lines" shows the other difference, a real
    // line break in game labels but a backslash and an n in popup labels.
    const Case cases[] = {
        {"game, plain", Element<LocalisedTextBehaviour>("a", "quoted", false), "A \"big\" deal"},
        {"game, rich text", Element<LocalisedTextBehaviour>("b", "quoted"), "A big deal"},
        {"game, line break", Element<LocalisedTextBehaviour>("c", "two_lines"), "Line one\nLine two"},
        {"popup, plain", Element<PopupLocalisedTextBehaviour>("d", "quoted", false), "A \"big\" deal"},
        {"popup, rich text", Element<PopupLocalisedTextBehaviour>("e", "quoted"), "A big deal"},
        {"popup, stored as written", Element<PopupLocalisedTextBehaviour>("f", "two_lines"), "Line one\\nLine two"},
        {"placeholder left for the caller", Element<LocalisedTextBehaviour>("g", "price"), "Unlock for {coin} coins"},
        {"missing key shows nothing", Element<LocalisedTextBehaviour>("h", "absent"), ""},
        {"missing popup key shows nothing", Element<PopupLocalisedTextBehaviour>("i", "absent"), ""},
        {"no key keeps the authored text", Element<LocalisedTextBehaviour>("j", ""), "authored"},
    };
    Frames(1);
    for (const Case& c : cases) EXPECT_EQ(c.label.text(), c.expected) << c.name;
}

// Covers labels that are enabled, disabled and destroyed at the moment of the change.
TEST_F(LocalisedTextBehaviourTest, OneLanguageChangeRefreshesEveryEnabledLabel) {
    engine::Label& title = Element<LocalisedTextBehaviour>("Title", "greeting");
    engine::Label& body = Element<LocalisedTextBehaviour>("Body", "with_comma");
    engine::Label& button = Element<PopupLocalisedTextBehaviour>("Button", "Undo");
    engine::Label& hidden = Element<LocalisedTextBehaviour>("Hidden", "greeting");
    engine::Label& gone = Element<LocalisedTextBehaviour>("Gone", "greeting");
    Frames(1);
    EXPECT_EQ(title.text(), "Hello");
    EXPECT_EQ(button.text(), "Cancel");
    hidden.gameObject().SetActive(false);
    // The reference gone must not be read after this, since its object goes away; the language
    // change below must cope with a listener that no longer exists.
    engine::Destroy(&gone.gameObject());
    Frames(1);

    // No frame runs between this call and the checks, so the labels have to be rewritten before it
    // returns.
    LocalisationManager::SetCurrentLanguage(LangCode::IT);
    EXPECT_EQ(LanguageChanges(), 1);
    EXPECT_EQ(title.text(), "Ciao");
    EXPECT_EQ(body.text(), "Uno, due");
    EXPECT_EQ(button.text(), "Annulla") << "popup labels speak the game's language too";
    EXPECT_EQ(hidden.text(), "Hello") << "a disabled label does not listen";

    // Again no frame follows: enabling the object alone must bring the text up to date.
    hidden.gameObject().SetActive(true);
    EXPECT_EQ(hidden.text(), "Ciao") << "and catches up when it is enabled again";
}

TEST_F(LocalisedTextBehaviourTest, TextSetByCodeStaysUntilItsOwnerSetsItAgain) {
    engine::Label& label = Element<LocalisedTextBehaviour>("Title", "greeting");
    Frames(1);
    engine::Label& byCode = Scenes().ActiveScene()->CreateObject("ByCode").AddComponent<engine::Label>();
    // This label has no behaviour attached, so it receives a finished string and nothing links it
    // to the key any more.
    byCode.SetText(LocalisationManager::GetLocalisedText("greeting"));
    LocalisationManager::SetCurrentLanguage(LangCode::IT);
    EXPECT_EQ(label.text(), "Ciao");
    EXPECT_EQ(byCode.text(), "Hello");
}

// A price label: the template gives it its key, code fills in the price.
// Hiding and showing it again must keep the price unless the language changed
// meanwhile, in which case the key's text in the new language comes back.
TEST_F(LocalisedTextBehaviourTest, ShowingALabelAgainKeepsATextFilledInByCode) {
    struct Case {
        const char* name;
        bool popupLabel;
        bool languageChangedWhileHidden;
        const char* expected;
    };
    const Case cases[] = {
        {"same language: the filled-in price stays", false, false, "Unlock for 50 coins"},
        {"language changed: the key's text in the new language", false, true, "Sblocca per {coin} monete"},
        {"popup label, same language: stays", true, false, "Unlock for 50 coins"},
        {"popup label, language changed: catches up", true, true, "Un grande affare"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier cases leave the language at Italian, so each one has to start again from
        // English.
        LocalisationManager::SetCurrentLanguage(LangCode::EN);
        engine::Label& label = c.popupLabel ? Element<PopupLocalisedTextBehaviour>(c.name, "quoted")
                                            : Element<LocalisedTextBehaviour>(c.name, "price");
        Frames(1);
        // Hides the label, lets a frame pass and shows it again. A language change falls in the
        // hidden time, when the label does not listen, so only the enabling can make up for it.
        auto hideAndShow = [this, &label](bool changeLanguage) {
            label.gameObject().SetActive(false);
            Frames(1);
            if (changeLanguage) LocalisationManager::SetCurrentLanguage(LangCode::IT);
            label.gameObject().SetActive(true);
            Frames(1);
        };
        // Has to come after the first frame, because the start of the scene writes the key's text
        // and would overwrite the price.
        label.SetText("Unlock for 50 coins");
        hideAndShow(c.languageChangedWhileHidden);
        EXPECT_EQ(label.text(), c.expected);
        // Once more, the language as it is now: nothing is rewritten.
        label.SetText("Unlock for 60 coins");
        // In the cases that changed to Italian, the label caught up in the first round and must
        // have noted that. If it still compared with English, it would replace the 60 coins with
        // the key's text here.
        hideAndShow(false);
        EXPECT_EQ(label.text(), "Unlock for 60 coins");
        // Removed at once, so the switch back to English in the next case meets no label from this
        // one.
        engine::DestroyImmediate(&label.gameObject());
    }
}

// The second check, after a frame, makes sure the start of the scene fills in the new key's text
// and does not bring back "greeting".
TEST_F(LocalisedTextBehaviourTest, SetTextKeyShowsTheNewKeyAtOnce) {
    engine::Label& label = Element<LocalisedTextBehaviour>("Title", "greeting");
    auto& behaviour = *label.gameObject().GetComponent<LocalisedTextBehaviour>();
    behaviour.SetTextKey("with_comma");  // before the scene has even started
    EXPECT_EQ(label.text(), "One, two");
    Frames(1);
    EXPECT_EQ(label.text(), "One, two");
    EXPECT_EQ(behaviour.TextKey, "with_comma");
}

TEST_F(LocalisedTextBehaviourTest, LabelAddedAfterTheBehaviourIsFoundWhenTheSceneStarts) {
    engine::GameObject& object = Scenes().ActiveScene()->CreateObject("Late");
    // The behaviour is added first, when the object has no label yet, so looking for one at that
    // moment alone would find nothing.
    object.AddComponent<LocalisedTextBehaviour>().TextKey = "greeting";
    engine::Label& label = object.AddComponent<engine::Label>();
    Frames(1);
    EXPECT_EQ(label.text(), "Hello");
}

TEST_F(LocalisedTextBehaviourTest, BehaviourWithoutALabelIsReportedAndHarmless) {
    // Installed before the behaviour is added, so the message is caught whether it comes at
    // creation or at the start of the scene.
    testsupport::LogCapture log;
    Scenes().ActiveScene()->CreateObject("Bare").AddComponent<LocalisedTextBehaviour>().TextKey = "greeting";
    Frames(1);
    // A language change must also pass without a label to write to; reaching the next line is part
    // of the test.
    LocalisationManager::SetCurrentLanguage(LangCode::IT);
    EXPECT_TRUE(log.Has("LocalisedTextBehaviour on \"Bare\" has no label to fill"));
}

}  // namespace
}  // namespace locale_test
