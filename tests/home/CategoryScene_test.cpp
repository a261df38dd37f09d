// The category list: one card per category with its saved progress, its
// ribbon once completed and its price while locked; a card's play button
// selects the category, saves it and plays it; back goes home.
#include <gtest/gtest.h>

#include "HomeSceneFixture.h"
#include "engine/storage/FileIO.h"
#include "engine/storage/RecordFile.h"
#include "engine/ui/Button.h"
#include "home/LevelSelectionCardManager.h"
#include "progress/Category.h"
#include "progress/CategoryUtility.h"
#include "progress/ModesProgress.h"

namespace homescenes {
namespace {

// Writes category progress files to disk, opens the list from the home screen by a real tap, and
// compares the cards with the category records. The helpers find live cards under the content
// object and read their children by path, so the tests depend on the names in the card's
// hierarchy. CategoryList prepares the player and the saved files before the home scene loads;
// OpenList must then run before a test looks at cards. The later tests follow a card's play button
// into the game and both ways of leaving back to the home screen.
constexpr const char* kContent = "Canvas/SafeArea/List/Viewport/Content";

std::vector<LevelSelectionCardManager*> Cards() {
    engine::GameObject* content = HomeSceneFixture::Find(kContent);
    std::vector<LevelSelectionCardManager*> out;
    if (!content) return out;
    // Cards already marked for destruction may still be found among the children, so they are
    // dropped to keep the count equal to the number of categories.
    for (LevelSelectionCardManager* card : content->GetComponentsInChildren<LevelSelectionCardManager>())
        if (!card->gameObject().IsDestroyPending()) out.push_back(card);
    return out;
}

// True only for a child that exists, is not about to be destroyed and is itself switched on;
// activeSelf does not look at the parents.
bool Has(LevelSelectionCardManager& card, const char* path) {
    engine::GameObject* object = card.gameObject().FindChild(path);
    return object && !object->IsDestroyPending() && object->activeSelf();
}

std::string LabelAt(LevelSelectionCardManager& card, const char* path) {
    engine::GameObject* object = card.gameObject().FindChild(path);
    engine::Label* label = object ? object->GetComponent<engine::Label>() : nullptr;
    return label ? label->text() : "<none>";
}

// The categories are shared state outside the scene, so they are reset both before and after each
// test to keep one test's progress out of the next.
class CategoryList : public ::testing::Test {
protected:
    void SetUp() override {
        CategoryUtility::ResetForTests();
        // The lambda runs once the fresh data folder exists but before HomeScene loads, so the
        // scene already finds these records when it opens.
        home = std::make_unique<HomeSceneFixture>(HomeOptions{.language = LangCode::IT}, [] {
            // A counter of 4 together with a played arcade game opens the categories for an
            // Italian player; with 3 the button would still be locked.
            GameData::Shared().Classic().SetLevelsCompleted(4);
            engine::Preferences::Shared().SetInt("PlayerPlayedArcadeMode", 1);
            // Progress saved by earlier sessions: one category done, one bought and begun.
            testsupport::WriteFile(engine::DataFolder::Root() / "Animali",
                                   R"({"<NumbersOfLevelCompleted>k__BackingField":12,)"
                                   R"("<IsCategoryUnlocked>k__BackingField":true,"<IsCAtegoryCompletd>k__BackingField":true})");
            testsupport::WriteFile(engine::DataFolder::Root() / "Casa",
                                   R"({"<NumbersOfLevelCompleted>k__BackingField":2,"<IsCategoryUnlocked>k__BackingField":true})");
        });
    }
    void TearDown() override {
        // The scene goes first because its cards hold pointers to the Category objects that the
        // reset deals with.
        home.reset();
        CategoryUtility::ResetForTests();
    }
    // Matches the record's own name, such as "Casa", not the title on the card; null when no live
    // card shows that record.
    static LevelSelectionCardManager* CardOf(const std::string& record) {
        for (LevelSelectionCardManager* card : Cards())
            if (card->_categoryData && card->_categoryData->name() == record) return card;
        return nullptr;
    }
    void OpenList() {
        ASSERT_TRUE(home->Tap(kCategories));
        home->Advance(1.5);
        ASSERT_EQ(home->ActiveScene(), "CategoryScene");
    }
    std::unique_ptr<HomeSceneFixture> home;
};

TEST_F(CategoryList, ShowsEveryCategoryWithItsSavedProgress) {
    // Only Animali is marked completed; Casa, with 2 levels done, does not count, so the label
    // starts with 1.
    EXPECT_EQ(home->Text(std::string(kCategories) + "/Face/Detail"), "1/" + std::to_string(CategoryUtility::Categories().size()))
        << "the home card counts the completed categories";
    OpenList();
    const auto& categories = CategoryUtility::Categories();
    const std::vector<LevelSelectionCardManager*> cards = Cards();
    // Stops here on a mismatch, since the loop below uses one index for both lists.
    ASSERT_EQ(cards.size(), categories.size());
    for (std::size_t i = 0; i < cards.size(); ++i) {
        SCOPED_TRACE(categories[i]->name());
        EXPECT_EQ(cards[i]->_categoryData, categories[i]) << "in the records' order";
        EXPECT_EQ(LabelAt(*cards[i], "Face/Title"), categories[i]->CategoryName());
    }

    struct Expected {
        const char* record;
        const char* progress;
        bool ribbon, price;
    };
    // One card for each state: Animali is finished and has the ribbon, Casa is bought and under
    // way with neither mark, and Mare has no saved file, so it shows 0/12 and a price.
    for (const Expected& e : {Expected{"Animali", "12/12", true, false}, Expected{"Casa", "2/12", false, false},
                              Expected{"Mare", "0/12", false, true}}) {
        SCOPED_TRACE(e.record);
        LevelSelectionCardManager* card = CardOf(e.record);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(LabelAt(*card, "Face/Progress"), e.progress);
        EXPECT_EQ(Has(*card, "Ribbon"), e.ribbon);
        EXPECT_EQ(Has(*card, "Face/Price"), e.price);
        if (e.price) {
            EXPECT_EQ(LabelAt(*card, "Face/Price/Label"), std::to_string(card->_categoryData->CategoryPrice()));
        }
    }
}

TEST_F(CategoryList, APlayButtonSelectsSavesAndPlaysItsCategoryOnce) {
    OpenList();
    LevelSelectionCardManager* card = CardOf("Mare");
    ASSERT_NE(card, nullptr);
    Category* mare = card->_categoryData;
    // The card is tapped by its own path, which is taken from the live object because the test
    // does not know how cards are named.
    const std::string path = card->gameObject().Path();
    ASSERT_TRUE(home->Tap(path));
    // Calling the handler directly makes sure the repeat reaches the card, whatever happens to
    // touches during the fade.
    card->UsedDidPressThePlayButton();  // a second tap during the fade
    EXPECT_EQ(GameData::Shared().Modes().currentSelectedCategory(), mare);
    // The test reads the file itself, so writes still under way have to finish first. A missing
    // file then parses as an empty object and fails the check below instead of throwing.
    engine::FinishRecordWrites();
    const auto saved = nlohmann::json::parse(engine::ReadTextFile(home->DataFolder() / "gamedata.json").value_or("{}"));
    // Checked before time moves on, so the save must come from the press and not from the later
    // scene change.
    EXPECT_TRUE(saved.contains("currentSelectedCategory")) << "saved at once";
    home->Advance(1.5);
    EXPECT_EQ(home->ActiveScene(), "GameCategoryScene") << "a locked category plays too";
    EXPECT_EQ(engine::GameObject::Find("TransitionCanvas"), nullptr) << "one fade only";
}

struct LeaveCase {
    const char* name;
    bool backKey;
};

// Takes only the parameter interface, because CategoryList already derives from ::testing::Test
// and TestWithParam would bring in that base a second time.
class CategoryListLeaves : public CategoryList, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(CategoryListLeaves, StraightHome) {
    OpenList();
    if (GetParam().backKey) home->Back();
    else ASSERT_TRUE(home->Tap("Canvas/SafeArea/TopBar/BackButton"));
    // Looked at right after the press, before the fade has run, when a confirmation question would
    // be on screen.
    EXPECT_EQ(home->OpenPopups(), 0u) << "no question";
    home->Advance(1.5);
    EXPECT_EQ(home->ActiveScene(), "HomeScene");
}

INSTANTIATE_TEST_SUITE_P(Ways, CategoryListLeaves,
                         ::testing::Values(LeaveCase{"BackKey", true}, LeaveCase{"BackButton", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace homescenes
