/*
 * Finds a scene name in a constant table and builds the mode that goes with it. Each row holds a
 * factory function rather than an object, so a mode is constructed only once its name matches, and
 * each call returns a new instance. A name without a row gets a mode that borrows the classic
 * flow.
 */
#include "play/modes/PlayModeForScene.h"

#include <array>

#include "play/modes/ArcadePlayMode.h"
#include "play/modes/CategoryPlayMode.h"
#include "play/modes/DailyPlayMode.h"
#include "play/modes/ClassicPlayMode.h"
#include "play/modes/MatchPlayMode.h"
#include "play/modes/TutorialPlayMode.h"
#include "progress/Constants.h"

namespace {

// A scene the game does not know by name.
class UnlistedScenePlayMode final : public PlayMode {
public:
    std::string_view Name() const override { return "unlisted"; }
    bool KeepsLevelInPlayFile() const override { return false; }
    // Forwarded to a member because ClassicPlayMode is final and cannot be derived from. Answers
    // not forwarded come from PlayMode's defaults, which the classic mode uses as well.
    bool AdvancesClassicLevel() const override { return classic_.AdvancesClassicLevel(); }
    void AfterCompletionAnimation() const override { classic_.AfterCompletionAnimation(); }
    void NextAfterWin() const override { classic_.NextAfterWin(); }
    std::string LeaveDestination() const override { return classic_.LeaveDestination(); }

private:
    ClassicPlayMode classic_;
};

// Gives each mode a factory of the same signature, so its address fits SceneMode::make.
template <class Mode>
std::shared_ptr<const PlayMode> Make() {
    return std::make_shared<const Mode>();
}

struct SceneMode {
    std::string_view scene;
    std::shared_ptr<const PlayMode> (*make)();
};

constexpr std::array kSceneModes{
    SceneMode{Constants::GAME_SCENE, &Make<ClassicPlayMode>},
    SceneMode{Constants::GAME_CATEGORY_SCENE, &Make<CategoryPlayMode>},
    SceneMode{Constants::ARCADE_SCENE, &Make<ArcadePlayMode>},
    SceneMode{Constants::TUTORIAL_SCENE, &Make<TutorialPlayMode>},
    SceneMode{Constants::MULTIPLAYER_SCENE, &Make<MatchPlayMode>},
    SceneMode{Constants::DAILY_PUZZLE_SCENE, &Make<DailyPlayMode>},
};

}  // namespace

std::shared_ptr<const PlayMode> PlayModeForScene(std::string_view sceneName) {
    // Names are compared exactly and the first matching row wins.
    for (const SceneMode& entry : kSceneModes)
        if (entry.scene == sceneName) return entry.make();
    return Make<UnlistedScenePlayMode>();
}
