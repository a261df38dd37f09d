#pragma once
// The tutorial's level controller: plays like GameManager, and whatever the
// scene's mode, the end of the completion animation is the tutorial's own:
// marked done ("TutorialCompleted" = 1), then on into the arcade scene in 1 s.
#include "play/GameManager.h"

class TutorialManager : public GameManager {
public:
    void FinalAnimationCompleted() override;
};
