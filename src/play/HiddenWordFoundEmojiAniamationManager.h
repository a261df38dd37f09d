#pragma once
// A found hidden word sends one face from its middle cell (the cell at
// letters / 2) to the scene's "HiddenWordIcon", popping first in the
// direction the stars use; WordFAniamationFullyCompleted runs when the face
// arrives, and the hidden-words meter, label and reward follow it.
//
// Without a grid, a target or the face's template the word still counts:
// the callbacks run at once (logged).
#include "engine/events/Event.h"
#include "play/FoundWordAnimationManagerBase.h"

class LevelWord;

class HiddenWordFoundEmojiAniamationManager : public FoundWordAnimationManagerBase {
public:
    static constexpr const char* kDefaultFaceTemplate = "Play/HiddenWordFace";
    static constexpr const char* kHiddenWordIconName = "HiddenWordIcon";

    HiddenWordFoundEmojiAniamationManager();

    // Handler of UserDidFoundAHiddenWord (subscribed while enabled).
    void UserDidFoundAHiddenWord(const LevelWord& wordFound);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscriptions subscriptions_;
};
