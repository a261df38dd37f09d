#pragma once
// The arcade's one target word at a time, in the level's word order: when
// the scene starts and after every word found, the first listed word not yet
// found is shown in the label and the word entry. Finding another word than
// the one shown counts too; the target then stays the first one left, so a
// word already found is never shown as the one to find.
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace engine {
class Label;
}
class GameplayData;
class WordHintManager;
struct PlayContext;

class ArcadeWordDisplayer : public engine::Component {
public:
    engine::Ref<engine::Label> wordLabel;
    engine::Ref<WordHintManager> _wordHintManager;
    std::shared_ptr<const PlayContext> playContext;

    // The word shown (the last target stays once every word is found).
    const std::string& shownWord() const { return shown_; }
    std::int32_t wordIndex() const { return _wordIndex; }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void ShowNext();

    GameplayData* _level = nullptr;
    std::int32_t _wordIndex = 0;
    std::set<std::string> found_;
    std::string shown_;
    engine::Subscription foundWord_;
};
