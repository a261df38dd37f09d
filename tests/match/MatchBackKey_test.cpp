// The back key in the match scene: it asks before leaving the match, closes
// the offer of a match, and leaves alone the result popup (its reward not yet
// paid) and the matchmaking (its wait would keep running).
#include "engine/input/Input.h"
#include "match/MatchFixture.h"
#include "ui/popups/GamePopups.h"

namespace matchtest {
namespace {

class MatchBackKey : public MatchSceneTest {};

TEST_F(MatchBackKey, ClosesOnlyWhatMayBeCutShort) {
    const struct {
        const char* name;
        std::optional<PopupName> open;
        const char* topAfter;
    } cases[] = {
        {"no popup", std::nullopt, "PopupGeneric"},
        {"the offer", GamePopups::POPUP_MULTIPLAYER_PAY, ""},
        {"the result", GamePopups::POPUP_VICTORY_MULTI, "PopupMultiplayerVictory"},
        {"the matchmaking", GamePopups::POPUP_MATCHMAKING, "PopupMatchMaking"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SlowBot();
        MultiplayerGameData::SetUserNickname("Tester");
        Open();
        if (c.open) {
            ASSERT_NE(PopupManager::Instance().OpenPopup(*c.open), nullptr);
            Frames(2);
        }
        engine::Input::InjectBack();
        Frames(2);
        Advance(0.8);
        EXPECT_EQ(TopPopupName(), c.topAfter);
        EXPECT_EQ(ActiveScene(), "MultiplayerScene");
    }
}

}  // namespace
}  // namespace matchtest
