// A found hidden word's face: it leaves from the word's middle cell (letters
// / 2), flies to "HiddenWordIcon" and tells its listeners on arrival; with no
// way to fly the word still counts at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/RectTransform.h"
#include "events/EventManager.h"
#include "play/HiddenWordFoundEmojiAniamationManager.h"
#include "puzzle/LevelWord.h"
#include "scenes/fx/PlayFxTemplates.h"
#include "support/GridTestScene.h"

namespace {

// Raises the event for a found hidden word and watches what the manager does with it: where the
// face starts, how often its listener is told, and whether the face is gone afterwards. Flying
// faces are read as children of the object holding the manager, and arrivals are counted by a
// listener added in the set-up. The two tests cover a flight to the icon and a find with no icon
// to fly to.
class HiddenWordFace : public testsupport::GridSceneTest {
protected:
    void SetUp() override {
        GridSceneTest::SetUp();
        RegisterPlayFxTemplates();
        Load(testsupport::LevelFromRows({"ABCDE", "FGHIJ", "KLMNO", "PQRST", "UVWXY"}));
        icon = &scene.canvas->AddChild("HiddenWordIcon");
        icon->transform().SetAnchors({0, 1}, {0, 1});
        icon->transform().SetAnchoredPosition({120, -160});
        icon->transform().SetSizeDelta({80, 80});
        engine::GameObject& layer = scene.canvas->AddChild("Effects");
        layer.transform().Stretch();
        faces = &layer.AddComponent<HiddenWordFoundEmojiAniamationManager>();
        faces->_animationPrefab = PlayFx::kHiddenWordFace;
        arrivals = faces->ListenToWordFullyCompleted([this] { ++arrived; });
        engine::Application::Instance().StepFrames(1);
    }
    void TearDown() override {
        // The listener captures this fixture, so it is dropped before the scene is torn down.
        arrivals.Reset();
        engine::Prefabs::Clear();
        GridSceneTest::TearDown();
    }
    // The faces flying now.
    std::vector<engine::GameObject*> Faces() const {
        std::vector<engine::GameObject*> out;
        // An arrived face can still be listed as a child while its destruction is pending, so such
        // children don't count as flying.
        for (const auto& child : faces->gameObject().Children())
            if (!child->IsDestroyPending()) out.push_back(child.get());
        return out;
    }

    engine::GameObject* icon = nullptr;
    HiddenWordFoundEmojiAniamationManager* faces = nullptr;
    FoundWordAnimationManagerBase::Listener arrivals;
    int arrived = 0;
};

TEST_F(HiddenWordFace, LeavesFromTheMiddleCellAndArrivesAtTheIcon) {
    // The halving rounds down: 3 letters give index 1, the true middle, while 4 give index 2, the
    // later of the two middle cells.
    const struct {
        int letters;
        int fromCell;  // index in the word
    } cases[] = {{2, 1}, {3, 1}, {4, 2}, {5, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.letters) + " letters");
        arrived = 0;
        std::vector<engine::Vec2> cells;
        for (int i = 0; i < c.letters; ++i) cells.push_back({2, static_cast<float>(i)});  // along row 2
        const LevelWord word(cells, std::string(static_cast<std::size_t>(c.letters), 'X'), WordStatus::Hidden);
        EventManager::CallUserDidFoundAHiddenWord(word);
        // Looked up with no frame stepped since the event, because the face must be made within
        // the call and a step could already have moved it off its starting cell.
        const std::vector<engine::GameObject*> flying = Faces();
        ASSERT_EQ(flying.size(), 1u);
        const engine::Vec3 from = scene.CellObject(2, c.fromCell).transform().position();
        EXPECT_NEAR(flying.front()->transform().position().x, from.x, 0.01f);
        EXPECT_NEAR(flying.front()->transform().position().y, from.y, 0.01f);
        EXPECT_EQ(arrived, 0);
        engine::Application::Instance().StepSeconds(2.0);
        EXPECT_EQ(arrived, 1);
        EXPECT_TRUE(Faces().empty());
    }
}

TEST_F(HiddenWordFace, WithoutATargetTheWordCountsAtOnce) {
    // Both ways to a target are closed, the assigned position and the icon itself, which has to be
    // gone before the event is raised.
    faces->finalAniamtionPosition = nullptr;
    engine::DestroyImmediate(icon);
    EventManager::CallUserDidFoundAHiddenWord(LevelWord({{0, 0}, {0, 1}, {0, 2}}, "ABC", WordStatus::Hidden));
    // No time is stepped here, so the count can only have come from within the event call.
    EXPECT_EQ(arrived, 1);
    EXPECT_TRUE(Faces().empty());
}

}  // namespace
