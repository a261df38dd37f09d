#pragma once
// The list of words to find under the table: one entry per listed word
// (hidden words are never listed), three to a row, in level order. A list of
// six words or fewer removes the last row.
//
// Start-up order in a game scene: the grid, then this list, then the
// WordCrosserManager (it collects the entries when it starts), then
// GridWordsRestored. Components start in the order they were added, so add
// them in that order.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "puzzle/LevelWord.h"

namespace engine {
class GameObject;
}
class GameplayData;
struct PlayContext;

class WordsDisplayer : public engine::Component {
public:
    static constexpr std::size_t kWordsPerRow = 3;

    // The entry template (see WordEntryTemplate); it carries a WordHintManager.
    std::string wordPrefab = "Play/WordEntry";
    // The rows, top first: three rows, room for nine words.
    std::vector<engine::Ref<engine::GameObject>> lines;
    // The level whose words it lists, handed by the scene template (the
    // scene's own when none was handed).
    std::shared_ptr<const PlayContext> playContext;

    void DisplayWords();
    const std::vector<LevelWord>& wordsDisplayed() const { return _wordsDisplayed; }

protected:
    void Start() override;  // DisplayWords

private:
    GameplayData* _level = nullptr;
    std::vector<LevelWord> _wordsDisplayed;
};
