#pragma once
// Shows where a word still to find lies, one letter per paid hint. The word
// is the first of the level's words not yet found (hidden words included);
// asking again while that word is hinted moves to its next letter, wrapping
// after the last. A help face flies from "LightBulbIcon" to the letter's
// cell in 1.7 s; on arrival the letter pulses (1 to 1.2, 1 s each way)
// until its word is found. Finding another word leaves the hint where it is.
//
// A face still in flight when its word is found marks nothing: the letter
// pulses only while its word is still to be found.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "puzzle/LevelWord.h"

namespace engine {
class GameObject;
}
class GridUtility;
struct PlayContext;

class ShowUndiscoverLetterHintManager : public engine::Component {
public:
    static constexpr float kFlightSeconds = 1.7f;
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kPulseSeconds = 1.0f;
    static constexpr const char* kLightBulbIconName = "LightBulbIcon";
    static constexpr const char* kDefaultHelpFaceTemplate = "Play/HelpFace";

    // The level and the grid, handed by the scene template (the scene's own when none was handed).
    std::shared_ptr<const PlayContext> playContext;
    // The flying face (a template carrying MoveToPositionAnimation).
    std::string emojiHelpAniamtionPrefab = kDefaultHelpFaceTemplate;
    // Where the face starts; the scene's "LightBulbIcon" when none is handed.
    engine::Ref<engine::GameObject> _startAniamtionPosition;

    // Handlers (subscribed while enabled).
    void UserDidRequestFindUndiscoverLetter();
    void UserDidFoundAWord(const LevelWord& wordFound);
    // Forgets the hinted word and its letter.
    void ResetLocalData();

    const std::optional<LevelWord>& wordToShow() const { return _wordToShow; }
    std::int32_t wordToShowCurrentIndex() const { return wordToShowCurrentIndex_; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const PlayContext& Play();
    GridUtility* Grid();
    void LetterReached(const engine::Ref<engine::GameObject>& cell, const LevelWord& word);

    engine::Ref<GridUtility> _gridUtility;
    std::optional<LevelWord> _wordToShow;
    std::int32_t wordToShowCurrentIndex_ = 0;
    engine::Subscriptions _subscriptions;
};
