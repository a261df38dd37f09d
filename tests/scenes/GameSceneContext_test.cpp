// "GameScene" is registered as classic play: its play context holds the
// level in play with the scene's own table and bar, and every component the
// template adds is handed that one context (the table's parts its level).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GameSceneFixture.h"
#include "engine/core/SceneLookup.h"
#include "grid/GridGenerator.h"
#include "grid/GridUtility.h"
#include "grid/LineDrawer.h"
#include "grid/LineDrawerColorPalletManager.h"
#include "grid/WordComposer.h"
#include "play/EndOfTheLevelAnimationManager.h"
#include "play/GameManager.h"
#include "play/GameSceneBackButton.h"
#include "play/GameSceneInitializer.h"
#include "play/GameSceneSoundManager.h"
#include "play/GridWordsRestored.h"
#include "play/InGameDataManager.h"
#include "play/NumberOfLevelsLabelManager.h"
#include "play/ScenePlayContext.h"
#include "play/StarLabelManager.h"
#include "play/TitleLabelManager.h"
#include "play/WordFoundStarAniamationManager.h"
#include "play/WordsDisplayer.h"
#include "play/modes/PlayMode.h"

namespace scenesplay {
namespace {

// Searches the active scene, whose pointer is dereferenced unchecked, so a fixture must have
// opened the scene first.
template <class T>
T* InScene() {
    return engine::FindInScene<T>(*engine::SceneManager::Instance().ActiveScene());
}

// Gives null both when the component is missing and when it was handed nothing. Either way the
// comparison with the real context fails under the part's name instead of crashing the test.
template <class T>
const PlayContext* HandedTo() {
    T* component = InScene<T>();
    return component ? component->playContext.get() : nullptr;
}

// The same lookup for the table's parts, which hold a plain pointer to the level rather than the
// whole context.
template <class T>
const GameplayData* LevelOf() {
    T* component = InScene<T>();
    return component ? component->level : nullptr;
}

TEST(GameSceneContext, OneClassicContextWithTheScenesOwnTableAndBarIsHandedToEveryPart) {
    GameSceneFixture game;
    ScenePlayContext* holder = InScene<ScenePlayContext>();
    ASSERT_NE(holder, nullptr);
    // Fatal, because the next line binds a reference to what the pointer holds.
    ASSERT_NE(holder->context, nullptr);
    const PlayContext& context = *holder->context;
    EXPECT_EQ(context.mode->Name(), "classic");
    EXPECT_TRUE(holder->KeepsLevelInPlayFile());
    nlohmann::json dump;
    holder->Describe(dump);
    EXPECT_EQ(dump["mode"], "classic") << "the automation dump tells the mode";

    // Compares addresses, not contents: a copy of the level would look equal here but would miss
    // later changes to the shared record.
    EXPECT_EQ(&context.level, &GameplayData::Shared());
    ASSERT_NE(GameSceneFixture::Find(kGrid), nullptr);
    EXPECT_EQ(context.grid.Get(), GameSceneFixture::Find(kGrid)->GetComponent<GridUtility>());
    // Checked on its own first, since two null pointers would pass the comparison below.
    EXPECT_NE(context.bar.Get(), nullptr);
    EXPECT_EQ(context.bar.Get(), InScene<LineDrawer>());

    // The pointers are collected up front and compared in one loop, so a single run reports all
    // parts with a wrong context, by name.
    const struct {
        const char* part;
        const PlayContext* handed;
    } parts[] = {
        {"GameSceneInitializer", HandedTo<GameSceneInitializer>()},
        {"GameManager", HandedTo<GameManager>()},
        {"InGameDataManager", HandedTo<InGameDataManager>()},
        {"GameSceneBackButton", HandedTo<GameSceneBackButton>()},
        {"TitleLabelManager", HandedTo<TitleLabelManager>()},
        {"NumberOfLevelsLabelManager", HandedTo<NumberOfLevelsLabelManager>()},
        {"StarLabelManager", HandedTo<StarLabelManager>()},
        {"WordFoundStarAniamationManager", HandedTo<WordFoundStarAniamationManager>()},
        {"EndOfTheLevelAnimationManager", HandedTo<EndOfTheLevelAnimationManager>()},
        {"GameSceneSoundManager", HandedTo<GameSceneSoundManager>()},
        {"WordsDisplayer", HandedTo<WordsDisplayer>()},
        {"GridWordsRestored", HandedTo<GridWordsRestored>()},
    };
    for (const auto& p : parts) EXPECT_EQ(p.handed, &context) << p.part;

    // These parts are compared with the level inside the context, shown above to be the shared
    // record, so table and play work on the same words.
    const struct {
        const char* part;
        const GameplayData* level;
    } table[] = {
        {"GridGenerator", LevelOf<GridGenerator>()},
        {"GridUtility", LevelOf<GridUtility>()},
        {"LineDrawer", LevelOf<LineDrawer>()},
        {"LineDrawerColorPalletManager", LevelOf<LineDrawerColorPalletManager>()},
        {"WordComposer", LevelOf<WordComposer>()},
    };
    for (const auto& p : table) EXPECT_EQ(p.level, &context.level) << p.part;
}

}  // namespace
}  // namespace scenesplay
