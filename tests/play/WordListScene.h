/*
 * Builds a selection scene with a word list and three labels, and gives tests ways to read back
 * what the list shows. LoadWordList hands a building step to LoadSelection, which creates the
 * objects and fills in the fixture's pointers. These are null until then, so a test has to load a
 * level before it calls EntryRows or Entry. EntryRows reads the rows held by the displayer, while
 * Entry searches the words held by the crosser.
 */
#pragma once
// The selection scene plus the word list under the grid the way a game
// scene template adds it: three rows, WordsDisplayer, WordCrosserManager,
// GridWordsRestored (started in that order, after the grid and the bar),
// and the title, star and level-number labels.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "play/GridWordsRestored.h"
#include "play/NumberOfLevelsLabelManager.h"
#include "play/StarLabelManager.h"
#include "play/TitleLabelManager.h"
#include "play/WordCrosserManager.h"
#include "play/WordHintManager.h"
#include "play/WordsDisplayer.h"
#include "support/SelectionTestScene.h"

namespace testsupport {

// The text of the first label on or under a component's object.
inline std::string LabelText(const engine::Component* c) {
    const auto* label = c->gameObject().GetComponentInChildren<engine::Label>(true);
    // A missing label gives a text that shows up in the failed comparison, where a null
    // dereference would end the whole test program.
    return label ? label->text() : "<no label>";
}

inline constexpr engine::Color kInk{0.17f, 0.16f, 0.29f, 1};

class WordListSceneTest : public SelectionSceneTest {
protected:
    // gridBottom is the distance from the top of the canvas down to the top edge of the list. The
    // list hangs from the top by anchor and pivot, so 1500 becomes y = -1500.
    void LoadWordList(const Level& level, const std::function<void(GameplayData&)>& resume = {},
                      float gridBottom = 1500) {
        // The step captures gridBottom by reference and is therefore valid only during this call.
        LoadSelection(level, resume, [&] {
            engine::GameObject& list = scene.canvas->AddChild("WordList");
            list.transform().SetAnchors({0.5f, 1}, {0.5f, 1});
            list.transform().SetPivot({0.5f, 1});
            list.transform().SetAnchoredPosition({0, -gridBottom});
            // Three rows of 84 and two gaps of 12 take 276 of the 300 units. Forced expansion is
            // off below so that the rows keep their height.
            list.transform().SetSizeDelta({1000, 300});
            auto& column = list.AddComponent<engine::VerticalLayoutGroup>();
            column.spacing = 12;
            column.childForceExpandHeight = false;
            displayer = &list.AddComponent<WordsDisplayer>();
            for (int i = 0; i < 3; ++i) {
                engine::GameObject& row = list.AddChild("Row" + std::to_string(i));
                row.transform().SetSizeDelta({1000, 84});
                auto& h = row.AddComponent<engine::HorizontalLayoutGroup>();
                h.spacing = 24;
                h.childAlignment = engine::TextAnchor::MiddleCenter;
                h.childForceExpandWidth = false;
                // Rows are added from top to bottom, and EntryRows returns them in this same
                // order.
                displayer->lines.emplace_back(&row);
            }
            crosser = &scene.canvas->AddComponent<WordCrosserManager>();
            restorer = &scene.canvas->AddComponent<GridWordsRestored>();
            title = &LabelObject("Title", {0, -120}).AddComponent<TitleLabelManager>();
            stars = &LabelObject("Stars", {-400, -120}).AddComponent<StarLabelManager>();
            levelNumber = &LabelObject("LevelNumber", {400, -120}).AddComponent<NumberOfLevelsLabelManager>();
        });
    }

    // The label sits on a child stretched over the object, while the caller adds its manager to
    // the object returned. LabelText finds the text by searching downwards from there.
    engine::GameObject& LabelObject(const std::string& name, engine::Vec2 position) {
        engine::GameObject& o = scene.canvas->AddChild(name);
        o.transform().SetAnchors({0.5f, 1}, {0.5f, 1});
        o.transform().SetAnchoredPosition(position);
        o.transform().SetSizeDelta({300, 100});
        engine::GameObject& text = o.AddChild("Label");
        text.transform().Stretch();
        auto& label = text.AddComponent<engine::Label>();
        label.SetAlignment(engine::TextAnchor::MiddleCenter);
        label.SetBold(true);
        label.SetColor(kInk);
        label.SetRaycastTarget(false);
        return o;
    }

    // The entries of each row, as their shown texts.
    std::vector<std::vector<std::string>> EntryRows() const {
        std::vector<std::vector<std::string>> rows;
        for (const auto& ref : displayer->lines) {
            engine::GameObject* row = ref.Get();
            if (!row) continue;
            // Added before the entries are read, so a row without words appears as an empty list
            // and the later rows keep their index.
            rows.emplace_back();
            for (const auto& entry : row->Children())
                if (auto* hint = entry->GetComponent<WordHintManager>()) rows.back().push_back(hint->wordLabel->text());
        }
        return rows;
    }

    WordHintManager* Entry(const std::string& word) const {
        // Dead references are skipped and the first match wins, so of two entries with the same
        // text only the earlier one can be reached.
        for (const auto& ref : crosser->words)
            if (ref && ref->word() == word) return ref.Get();
        return nullptr;
    }

    WordsDisplayer* displayer = nullptr;
    WordCrosserManager* crosser = nullptr;
    GridWordsRestored* restorer = nullptr;
    TitleLabelManager* title = nullptr;
    StarLabelManager* stars = nullptr;
    NumberOfLevelsLabelManager* levelNumber = nullptr;
};

}  // namespace testsupport
