// Before a match: the entry fee taken once and saved at once, the nickname
// asked once (typed text, capped, cleaned, shown plain, never logged), and
// the matchmaking naming an opponent from the pool after its wait, with its
// two ways out (on to the match, or home when abandoned in the match scene).
#include <cctype>
#include <set>

#include "engine/input/Input.h"
#include "locale/LocalisationKeys.h"
#include "locale/LocalisationManager.h"
#include "match/BotNamePool.h"
#include "match/MatchFixture.h"
#include "match/NicknameText.h"
#include "match/PopupMatchMaking.h"
#include "match/PopupNicknameManager.h"
#include "match/PopupPlayMultuplayerManager.h"
#include "support/LogCapture.h"
#include "ui/animations/Transition.h"
#include "ui/popups/GamePopups.h"
#include "engine/ui/InputField.h"

namespace matchtest {
namespace {

// Ends in a slash, so InTop and the matchmaking tests can append a path within the card directly.
constexpr const char* kCardPath = "SafeArea/Frame/Card/";

// Opens popups over a loaded scene and works on whichever popup is on top, by paths inside its
// card. The popup helpers step the frames themselves, so a test reads the state right after the
// call; the ASSERT in TapInTop ends only that helper, not the test that called it.
class MatchEntry : public MatchSceneTest {
protected:
    static Popup* OpenPopup(PopupName name) {
        // The slide lasts 0.7 s and 0.8 s are stepped, so the popup is at rest when it is
        // returned. A tap aims at a button's centre on screen, which would still be moving during
        // the slide.
        Popup* popup = PopupManager::Instance().OpenPopup(name, {.animation = Animation::RigtoToLefet, .duration = 0.7f});
        Advance(0.8);
        return popup;
    }
    static engine::GameObject* InTop(const std::string& path) {
        Popup* top = TopPopup();
        return top ? top->gameObject().FindChild(std::string(kCardPath) + path) : nullptr;
    }
    static void TapInTop(const std::string& path) {
        engine::GameObject* button = InTop(path);
        ASSERT_NE(button, nullptr) << path << " in " << TopPopupName();
        Tap(*button);
    }
    // Names run from the bottom popup to the top one: the offer comes before the popup opened
    // above it.
    static std::vector<std::string> StackNames() {
        std::vector<std::string> out;
        for (Popup* popup : PopupManager::Instance().activePopups()) out.push_back(popup->gameObject().Name());
        return out;
    }
};

TEST_F(MatchEntry, TheFeeIsTakenAndSavedAtOnceThenTheNicknameIsAskedOnlyWhenThereIsNone) {
    const struct {
        const char* nickname;
        const char* next;
    } cases[] = {{"", "PopupNickname"}, {"Tester", "PopupMatchMaking"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.next);
        OpenHome();
        MultiplayerGameData::SetUserNickname(c.nickname);
        // Exactly the fee is the smallest balance that can pay, so the wallet must end at 0. The
        // test with one coin less covers the other side of this limit.
        SetCoins(Fee());
        OpenPopup(GamePopups::POPUP_MULTIPLAYER_PAY);
        EXPECT_EQ(InTop("ButtonConfirm/Face/Text")->GetComponent<engine::Label>()->text(), "OK -" + std::to_string(Fee()));
        TapInTop("ButtonConfirm");
        // Read with no time stepped beyond the two frames of the tap, so the fee has to be gone,
        // and on disk, before the offer has finished sliding out.
        EXPECT_EQ(Coins(), 0);
        EXPECT_EQ(SavedCoins(), 0) << "the fee is paid in memory only";
        Advance(0.8);
        // A list of one name also shows that the paid offer has left the stack, not just that the
        // next popup lies over it.
        EXPECT_EQ(StackNames(), std::vector<std::string>{c.next});
    }
}

TEST_F(MatchEntry, TheMatchScenesReadOfThePlayerRecordKeepsTheFeeTaken) {
    OpenHome();
    MultiplayerGameData::SetUserNickname("Tester");
    // With two fees in the wallet the outcomes differ: one fee left is right, two would mean the
    // payment was lost, none that it was taken twice.
    SetCoins(2 * Fee());
    OpenPopup(GamePopups::POPUP_MULTIPLAYER_PAY);
    TapInTop("ButtonConfirm");
    // Covers the longest search of just under 5 s and the 1 s during which the opponent is shown,
    // and leaves about 2 s for the change of scene.
    Advance(8);
    ASSERT_EQ(ActiveScene(), "MultiplayerScene");
    EXPECT_EQ(Coins(), Fee()) << "the fee came back when the match read gamedata.json";
    EXPECT_EQ(SavedCoins(), Fee());
}

TEST_F(MatchEntry, OneCoinShortOpensTheNoCoinsPopupAboveTheOffer) {
    OpenHome();
    SetCoins(Fee() - 1);
    OpenPopup(GamePopups::POPUP_MULTIPLAYER_PAY);
    TapInTop("ButtonConfirm");
    Advance(0.8);
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"PopupPlayMultiplayer", "PopupNoMoney"}));
    EXPECT_EQ(Coins(), Fee() - 1);
    // SetCoins changes the wallet in memory only, and the data folder is new for this test, so -1
    // here means that no save has written the coins.
    EXPECT_EQ(SavedCoins(), -1) << "nothing was paid, nothing to save";
}

TEST_F(MatchEntry, ASecondTapDuringTheClosingSlideTakesNoSecondFee) {
    OpenHome();
    MultiplayerGameData::SetUserNickname("Tester");
    // Enough for three payments, so a second or third charge would go through and show in the
    // balance instead of being refused for lack of coins.
    SetCoins(3 * Fee());
    OpenPopup(GamePopups::POPUP_MULTIPLAYER_PAY);
    engine::GameObject* confirm = InTop("ButtonConfirm");
    ASSERT_NE(confirm, nullptr);
    // The point is taken once, before the popup starts to slide. Tap would compute the centre
    // again each time and so follow the moving button; these touches land where a player's finger
    // would stay.
    const engine::Vec2 at = engine::ui::ScreenCenter(*confirm);
    for (int tap = 0; tap < 3; ++tap) {
        engine::Input::InjectTouch(engine::TouchPhase::Began, at);
        Frames(1);
        engine::Input::InjectTouch(engine::TouchPhase::Ended, at);
        Frames(1);
    }
    Advance(1);
    EXPECT_EQ(Coins(), 2 * Fee());
    EXPECT_EQ(SavedCoins(), 2 * Fee());
    EXPECT_EQ(StackNames(), std::vector<std::string>{"PopupMatchMaking"});
}

TEST_F(MatchEntry, CloseOnlyClosesAtHomeButLeavesTheMatchScene) {
    // The same button gives two results: over the home screen the popup just closes, while over
    // the match scene closing it also loads the home scene. In both the stack ends empty and the
    // fee is untouched.
    const struct {
        const char* scene;
        const char* after;
    } cases[] = {{"HomeScene", "HomeScene"}, {"MultiplayerScene", "HomeScene"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        SlowBot();
        // Needed in the match scene case too, because that one ends on the home screen, where a
        // privacy notice or wheel would leave a popup in the stack expected to be empty.
        NothingOfferedAtHome();
        ASSERT_TRUE(engine::SceneManager::Instance().LoadSceneNow(c.scene));
        Advance(kOpeningSeconds);
        SetCoins(Fee());
        OpenPopup(GamePopups::POPUP_MULTIPLAYER_PAY);
        TapInTop("ButtonClose");
        Advance(1.5);
        EXPECT_EQ(ActiveScene(), c.after);
        EXPECT_TRUE(StackNames().empty());
        EXPECT_EQ(Coins(), Fee()) << "closing took the fee";
    }
}

// Fewer than 4 characters gives Empty, 4 to 13 Accepted, 14 TooLong. Length counts characters:
// four accented letters take 8 bytes and pass. Blanks alone are Empty at any length: the last case
// has five characters, among them a tab and a no-break space, so its length alone would have been
// accepted.
TEST(NicknameRules, LengthAndBlanksDecideTheVerdict) {
    using V = NicknameText::Verdict;
    const struct {
        std::string text;
        V verdict;
    } cases[] = {
        {"", V::Empty},           {"   ", V::Empty},          {"abc", V::Empty},        {"abcd", V::Accepted},
        {"ABCDEFGHIJKLM", V::Accepted}, {"ABCDEFGHIJKLMN", V::TooLong}, {"\xC3\xA8\xC3\xA8\xC3\xA8\xC3\xA8", V::Accepted},
        {" \t \xC2\xA0 ", V::Empty},
    };
    for (const auto& c : cases) EXPECT_EQ(NicknameText::Judge(c.text), c.verdict) << "\"" << c.text << "\"";
}

TEST(NicknameRules, TypingKeepsThirteenCharactersAndDropsControlCharacters) {
    // Literals are split after a hex escape because the escape takes in every hex digit that
    // follows: "\x01c" would be one character, not a control character and a "c". In the third
    // case only the escape character goes and "[31m" stays as ordinary text. In the fourth, 15
    // characters are cut to 13, which is 14 bytes.
    const struct {
        std::string typed, kept;
    } cases[] = {
        {"Tester", "Tester"},
        {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLM"},
        {"ab\x01" "c\nd\x7f" "e\x1b[31m", "abcde[31m"},
        {"\xC3\xA8" "ABCDEFGHIJKLMN", "\xC3\xA8" "ABCDEFGHIJKL"},  // characters, not bytes
        {"\xC2\x85" "x\xFF" "y", "xy"},                            // a C1 control and a stray byte
        {"<b>Bob</b>", "<b>Bob</b>"},
    };
    for (const auto& c : cases) EXPECT_EQ(NicknameText::Clean(c.typed), c.kept) << c.typed;
}

TEST_F(MatchEntry, TheNicknameIsTypedCheckedAndKept) {
    const struct {
        const char* typed;
        const char* shown;     // in the field
        const char* toastKey;  // refused with this message; null when accepted
    } cases[] = {
        {"Tester", "Tester", nullptr},
        {"abc", "abc", LocalisationKeys::Match::POPUP_NICKNAME_NAME_EMPTY},
        {"    ", "    ", LocalisationKeys::Match::POPUP_NICKNAME_NAME_EMPTY},
        {"ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLM", nullptr},
        {"ab\x01" "cd\x7f", "abcd", nullptr},
        {"<b>Bob</b>", "<b>Bob</b>", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        OpenHome();
        // Clears what the case before has kept. After "Tester" is accepted, the refused "abc" must
        // still find an empty nickname at the end.
        engine::Preferences::Shared().DeleteAll();
        OpenPopup(GamePopups::POPUP_NICKNAME);
        auto* popup = TopPopupAs<PopupNicknameManager>();
        ASSERT_NE(popup, nullptr);
        // A tap beside the field first: the typing still reaches it.
        TapInTop("Title");
        engine::Input::InjectText(c.typed);
        Frames(1);
        EXPECT_EQ(popup->inputFieldText(), c.shown);
        engine::Label* label = popup->inputField->textComponent();
        ASSERT_NE(label, nullptr);
        // With rich text on, "<b>Bob</b>" would be drawn as a bold Bob. The label must show the
        // tags as typed.
        EXPECT_FALSE(label->richText()) << "the nickname is read as markup";
        EXPECT_EQ(label->text(), c.shown);

        // Capturing starts just before the confirming tap, so the lines checked are those of the
        // confirmation. They must give the length in characters, 13 for the 17 letters typed, and
        // nowhere the name itself.
        testsupport::LogCapture log(engine::LogLevel::Info);
        TapInTop("ButtonConfirm");
        EXPECT_TRUE(log.Contains("inputFieldText lengt " + std::to_string(engine::Utf8Length(c.shown))));
        for (const std::string& line : log.Lines())
            EXPECT_EQ(line.find(c.shown), std::string::npos) << "the nickname went to the log: " << line;
        Advance(0.8);
        if (c.toastKey) {
            // The whole list is compared, so a second toast fails as well. A refusal leaves the
            // popup open and stores nothing.
            EXPECT_EQ(Toasts(), std::vector<std::string>{LocalisationManager::GetLocalisedText(c.toastKey)});
            EXPECT_EQ(TopPopupName(), "PopupNickname");
            EXPECT_EQ(MultiplayerGameData::UserNickname(), "");
        } else {
            EXPECT_EQ(TopPopupName(), "PopupMatchMaking");
            EXPECT_EQ(MultiplayerGameData::UserNickname(), c.shown);
        }
    }
}

TEST(BotNames, FiftyNamesOfEightToSeventeenLettersAndDigitsTenWithDigits) {
    // The set drops duplicates, so a repeated name in a pool of fifty would bring the count below
    // 50.
    std::set<std::string_view> unique(BotNamePool::kNames.begin(), BotNamePool::kNames.end());
    EXPECT_EQ(unique.size(), 50u);
    int withDigits = 0;
    for (std::string_view name : BotNamePool::kNames) {
        EXPECT_GE(name.size(), 8u) << name;
        EXPECT_LE(name.size(), 17u) << name;
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name.front()))) << name;
        // The cast matters: isalnum, isupper and isdigit are undefined for a negative char, which
        // a byte above 127 becomes where char is signed.
        EXPECT_TRUE(std::ranges::all_of(name, [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)); }))
            << name;
        if (std::ranges::any_of(name, [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); })) ++withDigits;
    }
    EXPECT_EQ(withDigits, 10);
}

TEST(BotNames, EveryNameOfThePoolCanBeDrawnAndEveryWaitIsInItsRange) {
    // This is a plain TEST without the fixture's seeding, so it seeds the generator itself to draw
    // the same sequence on each run. With 5000 draws from 50 names, an even draw gives each about
    // 100, so a name that never comes up is out of reach rather than unlucky.
    engine::Random::Shared().Seed(5);
    std::set<std::string> drawn;
    // Both start outside the allowed range on the far side, so the first wait drawn replaces them.
    int shortest = 10000, longest = 0;
    for (int i = 0; i < 5000; ++i) {
        drawn.insert(PopupMatchMaking::GetRandomBotName());
        const int wait = PopupMatchMaking::WaitRandomTime();
        shortest = std::min(shortest, wait);
        longest = std::max(longest, wait);
    }
    EXPECT_EQ(drawn.size(), BotNamePool::kNames.size());
    // Waits are whole milliseconds, from 1000 to 4999, which is the 1 to 5 s measured on the popup
    // itself below.
    EXPECT_GE(shortest, 1000);
    EXPECT_LE(longest, 4999);
}

class MatchMaking : public MatchEntry {
protected:
    // Frames until the opponent is shown; the seconds it took.
    static double WaitForOpponent(PopupMatchMaking& popup) {
        // The popup may be destroyed while frames run, so it is held through a Ref that then reads
        // null and ends the loop. The limit of 6 s lies above the longest wait: a search that
        // finds nobody returns about 6 and fails the caller's upper bound.
        const engine::Ref<PopupMatchMaking> ref(&popup);
        double waited = 0;
        while (ref.Get() && !ref->opponentFound() && waited < 6) {
            Frames(1);
            waited += engine::Application::kFixedStep;
        }
        return waited;
    }
};

TEST_F(MatchMaking, NamesAnOpponentAfterItsWaitThenLoadsTheMatchOneSecondLater) {
    OpenHome();
    MultiplayerGameData::SetUserNickname("Tester");
    // Opened without the OpenPopup helper, whose 0.8 s would be missing from the measured wait.
    Popup* opened = PopupManager::Instance().OpenPopup(GamePopups::POPUP_MATCHMAKING);
    auto* popup = dynamic_cast<PopupMatchMaking*>(opened);
    ASSERT_NE(popup, nullptr);
    Frames(1);
    const engine::GameObject& root = popup->gameObject();
    EXPECT_EQ(root.FindChild(std::string(kCardPath) + "LocalPlayer/Name")->GetComponent<engine::Label>()->text(), "Tester");
    EXPECT_FALSE(root.FindChild(std::string(kCardPath) + "OpponentPlayer")->activeSelf());
    EXPECT_TRUE(root.FindChild(std::string(kCardPath) + "Loader")->activeSelf());

    const double waited = WaitForOpponent(*popup);
    // The frame stepped before the measuring is not counted, so the lower bound gives way by 0.02
    // s, a little more than one frame at 60 a second.
    EXPECT_GE(waited, 1.0 - 0.02);
    EXPECT_LE(waited, 5.0);
    const std::string name = MultiplayerGameData::BotName();
    EXPECT_NE(std::ranges::find(BotNamePool::kNames, name), BotNamePool::kNames.end()) << name;
    engine::GameObject* opponent = root.FindChild(std::string(kCardPath) + "OpponentPlayer");
    EXPECT_TRUE(opponent->activeSelf());
    EXPECT_EQ(opponent->FindChild("Name")->GetComponent<engine::Label>()->text(), name);
    EXPECT_TRUE(SameColor(opponent->FindChild("Face")->GetComponent<engine::Image>()->color(),
                          MultiplayerGameData::botPlayerColor()));
    EXPECT_GE(Sounding(SoundManager::Effect::MatchFound), 1);

    // The two steps enclose the one second: at 0.95 s no transition may exist yet, at 1.05 s it
    // must.
    Advance(0.95);
    EXPECT_FALSE(Transition::canvasObject) << "the match was asked for early";
    Advance(0.1);
    EXPECT_TRUE(Transition::canvasObject) << "the match was not asked for a second after";
    Advance(1.5);
    EXPECT_EQ(ActiveScene(), "MultiplayerScene");
    // Stays on for 3 s more, to catch a late change of scene that would take the player out of the
    // match just loaded.
    Advance(3);
    EXPECT_EQ(ActiveScene(), "MultiplayerScene");
    EXPECT_EQ(Text(std::string(kBotBox) + "/Name"), name);
}

TEST_F(MatchMaking, ARematchFromTheMatchSceneLeadsToTheMatchNotHome) {
    SlowBot();
    Open();
    MultiplayerGameData::SetUserNickname("Tester");
    auto* popup = dynamic_cast<PopupMatchMaking*>(PopupManager::Instance().OpenPopup(GamePopups::POPUP_MATCHMAKING));
    ASSERT_NE(popup, nullptr);
    WaitForOpponent(*popup);
    // Looks once a second, so a passage through the home scene is noticed even if the match is
    // loaded again afterwards.
    for (int second = 0; second < 6; ++second) {
        Advance(1);
        EXPECT_EQ(ActiveScene(), "MultiplayerScene") << second + 1 << " s after the opponent was found";
    }
    EXPECT_FALSE(Transition::canvasObject);
    // The scene has the same name before and after, so the count tells them apart: one match from
    // Open, the second from the rematch.
    EXPECT_EQ(MultiplayerGameData::MatchesPlayed(), 2);
}

TEST_F(MatchMaking, AbandonedInTheMatchSceneItGoesHomeAbandonedAtHomeNothingFollows) {
    const struct {
        const char* scene;
        const char* after;
    } cases[] = {{"MultiplayerScene", "HomeScene"}, {"HomeScene", "HomeScene"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        engine::Preferences::Shared().DeleteAll();
        // Comes after DeleteAll, which would erase the streak it writes.
        SlowBot();
        ASSERT_TRUE(engine::SceneManager::Instance().LoadSceneNow(c.scene));
        Advance(kOpeningSeconds);
        MultiplayerGameData::SetUserNickname("Tester");
        ASSERT_NE(PopupManager::Instance().OpenPopup(GamePopups::POPUP_MATCHMAKING), nullptr);
        // Shorter than the shortest wait of 1 s, so the search is still running when the popup is
        // closed.
        Advance(0.5);
        PopupManager::Instance().CloseCurrentActivePopup(true);
        // Longer than the longest wait and the second after it, about 6 s together, so a search
        // that outlived its popup would have named an opponent or loaded the match by now.
        Advance(7);
        EXPECT_EQ(ActiveScene(), c.after);
        EXPECT_EQ(MultiplayerGameData::BotName(), "") << "the cancelled search still named an opponent";
    }
}

}  // namespace
}  // namespace matchtest
