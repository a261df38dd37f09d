#pragma once
// Crosses a found word off the list, whoever found it. The entries are the
// word entries present when it starts, so it starts after WordsDisplayer.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

class LevelWord;
class WordHintManager;

class WordCrosserManager : public engine::Component {
public:
    // Handler of UserDidFoundAWord (and of the match opponent's finds): the
    // first entry of that text plays its found animation; hidden words and
    // texts the list does not hold change nothing.
    void UsedDidFoundAWord(const LevelWord& word);
    // Collects the scene's word entries again.
    void CollectWords();

    std::vector<engine::Ref<WordHintManager>> words;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Subscriptions subscriptions_;
};
