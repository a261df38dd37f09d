// "PopupHiddenWords" on its own: what its main button says and does by the
// count collected, the reward paid once per popup however its steps are
// repeated, the next opening after a collection, and the progress the
// meters read (a target of 0 or less refused rather than divided by).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/DataFolder.h"
#include "engine/storage/FileIO.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "events/EventManager.h"
#include "locale/LocalisationManager.h"
#include "play/HiddenWordsProgressBar.h"
#include "progress/GameData.h"
#include "progress/GameDataUtility.h"
#include "progress/HiddenWordsProgress.h"
#include "rewards/HiddenWordPopupContinueButton.h"
#include "rewards/HiddenWordsPopupManager.h"
#include "support/TempFolder.h"
#include "ui/popups/GamePopups.h"
#include "ui/popups/PopupFixture.h"


namespace {

// Checks the hidden words popup against the player record it reads and pays into. Collection
// writes the words found, the target and zero hints, and must run before Open, because the popup
// takes its caption, count and list from them. The button then starts a reveal, and the end of the
// reveal pays hints, empties the collection and raises the event that `collected` counts. The last
// test leaves the popup out and checks the progress arithmetic alone. Words makes n distinct
// entries, "WORD0" upwards, and an empty list for 0.
std::vector<std::string> Words(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back("WORD" + std::to_string(i));
    return out;
}

class HiddenWordsPopupTest : public popuptest::PopupTest {
protected:
    // The record is copied before a test changes it. The data folder is then switched to a
    // temporary one, so what the popup saves stays out of the previous folder.
    void SetUp() override {
        PopupTest::SetUp();
        saved_ = GameData::Shared().ToJson();
        previousData_ = engine::DataFolder::Root();
        engine::DataFolder::Set(data_.Path());
        economy_ = GameData::Shared().Economy();
        collects.Add(EventManager::UserDidColletectHiddenWordsReward, [this] { ++collected; });
    }
    // Stops counting before the base closes down, then waits for saves before the folder is
    // switched back, since a late write could otherwise land in the wrong one. The hints come
    // last, so their value stands over whatever the saved record brings.
    void TearDown() override {
        collects.Clear();
        PopupTest::TearDown();
        GameDataUtility::WaitForSaves();
        engine::DataFolder::Set(previousData_);
        GameData::Shared().SetEconomy(economy_);
        GameData::Shared().ReadJsonOver(saved_);
        GameData::Shared().Wallet().SetNumberOfHints(hintsBefore_);
    }

    // `found` hidden words collected towards `target`, no free hints.
    static void Collection(int found, std::int32_t target) {
        // The economy is copied, changed in one field and set back, so its other values stay. Zero
        // hints make the number held afterwards equal to the number paid.
        GameData& data = GameData::Shared();
        EconomySettings economy = data.Economy();
        economy.NumberOfHiddenWordsToFind = target;
        data.SetEconomy(economy);
        data.Rewards().SetHiddenWordsFound(Words(found));
        data.Wallet().SetNumberOfHints(0);
    }

    HiddenWordsPopupManager* Open() {
        auto* popup = dynamic_cast<HiddenWordsPopupManager*>(
            Manager().OpenPopup(GamePopups::POPUP_HIDDEN_WORD, {.animation = Animation::RigtoToLefet}));
        // Lets the opening slide finish before the popup is read or pressed. The result is null
        // when the popup did not open or is of another type.
        Seconds(1.0);
        return popup;
    }
    static HiddenWordPopupContinueButton* Main(HiddenWordsPopupManager& popup) {
        return popup.gameObject().GetComponentInChildren<HiddenWordPopupContinueButton>();
    }
    static std::string Caption(HiddenWordsPopupManager& popup) {
        return Main(popup)->gameObject().GetComponentInChildren<engine::Label>()->text();
    }
    // The text of the element's "Label" child, or of the element itself.
    static std::string Text(HiddenWordsPopupManager& popup, const char* child) {
        engine::GameObject* object = popup.gameObject().FindInDescendants(child);
        if (engine::GameObject* named = object ? object->FindChild("Label") : nullptr) object = named;
        auto* label = object ? object->GetComponentInChildren<engine::Label>() : nullptr;
        return label ? label->text() : "<none>";
    }
    static std::size_t ListedWords(HiddenWordsPopupManager& popup) {
        // The list has one child per word. A popup without a list also gives 0.
        engine::GameObject* list = popup.gameObject().FindInDescendants("Words");
        return list ? list->ChildCount() : 0;
    }

    int collected = 0;
    engine::Subscriptions collects;

private:
    testsupport::TempFolder data_;
    std::filesystem::path previousData_;
    nlohmann::ordered_json saved_;
    EconomySettings economy_;
    // Read when the fixture is constructed, before SetUp runs and before Collection sets the hints
    // to 0.
    std::int32_t hintsBefore_ = GameData::Shared().Wallet().NumberOfHints();
};

TEST_F(HiddenWordsPopupTest, MainButtonByTheCountCollected) {
    const struct {
        const char* what;
        int found;
        const char* caption;
        // The same flag decides the three results: the event, the hints and whether the list is
        // emptied.
        bool pays;
    } cases[] = {
        {"one short of the target: it only closes", 19, "continue_label", false},
        {"at the target: the reward", 20, "win_pop_get_button", true},
        {"past the target: the same reward, the list emptied", 25, "win_pop_get_button", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Collection(c.found, 20);
        // The counter belongs to the fixture and would otherwise carry the payment of one case
        // into the next.
        collected = 0;
        HiddenWordsPopupManager* popup = Open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Caption(*popup), LocalisationManager::GetLocalisedText(c.caption));
        EXPECT_EQ(Text(*popup, "Count"), std::to_string(c.found) + "/20");
        // The size of the reward is shown even at 19 words, when pressing the button will not pay
        // it.
        EXPECT_EQ(Text(*popup, "RewardSize"), "X 3");
        EXPECT_EQ(ListedWords(*popup), static_cast<std::size_t>(c.found));
        Main(*popup)->OnButtonPressed();
        // 8.7 s in all, the length of the paid path. The unpaid case closes sooner, so the same
        // wait serves both.
        Seconds(2 + 1 + 3.2 + 1.5 + 0.7 + 0.3);  // gift, pause, reveal, the wait, the closing slide
        EXPECT_FALSE(Manager().IsPopupActive());
        EXPECT_EQ(collected, c.pays ? 1 : 0);
        // Three hints at 20 and at 25 words alike: the surplus earns nothing more.
        EXPECT_EQ(GameData::Shared().Wallet().NumberOfHints(), c.pays ? 3 : 0);
        // Paying clears the whole collection, so 25 words leave 0 and not 5. Below the target the
        // 19 words are kept for the next time.
        EXPECT_EQ(GameData::Shared().Rewards().HiddenWordsFound().size(), c.pays ? 0u : static_cast<std::size_t>(c.found));
    }
}

TEST_F(HiddenWordsPopupTest, RewardIsPaidOncePerPopupWhateverIsRepeated) {
    Collection(20, 20);
    HiddenWordsPopupManager* popup = Open();
    ASSERT_NE(popup, nullptr);
    int started = 0;
    popup->UsedDidFoundHiddenWords.Subscribe([&] { ++started; });  // dies with the popup
    // The button answers once and goes grey; the start and the collection each happen once.
    HiddenWordPopupContinueButton* button = Main(*popup);
    button->OnButtonPressed();
    button->OnButtonPressed();
    EXPECT_FALSE(button->GetComponent<engine::Button>()->interactable());
    // A third request, this time past the greyed button, so the popup itself must remember that
    // the reward has started.
    popup->SendShowRewardEvent();
    EXPECT_EQ(started, 1);
    // Called by hand while the reveal is still running. The first call pays at once, and the
    // second finds the reward already collected.
    popup->OnRewardEarnedAniamtionCompleted();
    popup->OnRewardEarnedAniamtionCompleted();
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(GameData::Shared().Wallet().NumberOfHints(), 3);
    // The reveal still running ends in no second payment.
    Seconds(8);
    // The reveal reaches its own end within these 8 s and asks a third time; the hints stay at 3,
    // not 6.
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(GameData::Shared().Wallet().NumberOfHints(), 3);
    // Saved at once.
    GameDataUtility::WaitForSaves();
    const auto file = nlohmann::json::parse(engine::ReadTextFile(GameDataUtility::GameDataPath()).value_or("null"),
                                            nullptr, false);
    // The file must hold the paid hints as well, so the reward does not depend on a later save.
    EXPECT_EQ(file.value("_numberOfHintsAvailable", -1), 3);
}

TEST_F(HiddenWordsPopupTest, NothingIsPaidBelowTheTargetEvenIfAsked) {
    Collection(19, 20);
    HiddenWordsPopupManager* popup = Open();
    ASSERT_NE(popup, nullptr);
    // With 19 of 20 neither the start nor the end of the reveal may act. Each checks the target
    // itself and does not rely on the button.
    popup->SendShowRewardEvent();             // a stale button's request
    popup->OnRewardEarnedAniamtionCompleted();  // and a stray end of the reveal
    Seconds(8);
    EXPECT_EQ(collected, 0);
    EXPECT_EQ(GameData::Shared().Wallet().NumberOfHints(), 0);
    // An unanswered request does not close the popup either, so the player can still use its
    // button.
    EXPECT_TRUE(Manager().IsPopupActive());
}

TEST_F(HiddenWordsPopupTest, AfterCollectingTheNextOpeningIsEmpty) {
    Collection(20, 20);
    // One hint held beforehand shows that the reward is added: 1 + 3 = 4.
    GameData::Shared().Wallet().SetNumberOfHints(1);
    HiddenWordsPopupManager* popup = Open();
    Main(*popup)->OnButtonPressed();
    Seconds(9);
    EXPECT_EQ(GameData::Shared().Wallet().NumberOfHints(), 4);
    // The first popup has closed by now, so the pointer is replaced and the old one is not used
    // again.
    popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(ListedWords(*popup), 0u);
    EXPECT_EQ(Text(*popup, "Count"), "0/20");
    EXPECT_EQ(Caption(*popup), LocalisationManager::GetLocalisedText("continue_label"));
    auto* bar = popup->gameObject().GetComponentInChildren<HiddenWordsProgressBar>();
    ASSERT_NE(bar, nullptr);
    // The meter starts from nothing again, in step with the "0/20" text, because both come from
    // the emptied collection.
    EXPECT_FLOAT_EQ(bar->_filledImage->fillAmount(), 0);
}

TEST(HiddenWordsProgress, ReadsTheCollectionOverTheTarget) {
    // A record of its own, so this test needs no fixture and leaves the shared one alone.
    GameData data;
    const struct {
        int found;
        std::int32_t target;
        float progress;
        bool due;
    } cases[] = {
        {0, 20, 0, false}, {10, 20, 0.5f, false}, {19, 20, 0.95f, false}, {20, 20, 1, true},
        {25, 20, 1, true},  // more than the target is a full meter
        {3, 0, 0, false},   // no target: refused, never divided by
        {3, -5, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.found) + " of " + std::to_string(c.target));
        EconomySettings economy;
        economy.NumberOfHiddenWordsToFind = c.target;
        data.SetEconomy(economy);
        data.Rewards().SetHiddenWordsFound(Words(c.found));
        // 19 of 20 gives 0.95, and 25 of 20 would give 1.25 but is held at 1.
        EXPECT_FLOAT_EQ(hiddenwords::Progress(data), c.progress);
        // A target of 0 or -5 is not due, although 3 words are more than either; a plain
        // comparison would pay here.
        EXPECT_EQ(hiddenwords::RewardDue(data), c.due);
    }
}

}  // namespace
