#pragma once
// The stars of a found word: one per letter flies from its cell to the star
// counter (`finalAniamtionPosition`), each leaving 0.15 s after the one
// before; the word counts as complete 0.15 s per letter + 0.2 s after the find.
#include "engine/events/Event.h"
#include "play/FoundWordAnimationManagerBase.h"

class LevelWord;

class WordFoundStarAniamationManager : public FoundWordAnimationManagerBase {
public:
    static constexpr const char* kDefaultStarTemplate = "Play/FlyingStar";

    WordFoundStarAniamationManager();

    // Handler of EventManager::UserDidFoundAWord (subscribed while enabled).
    void UserDidFoundAWord(const LevelWord& wordFound);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscriptions subscriptions_;
};
