#pragma once
// The tutorial's level controller: plays like GameManager, and whatever the
// scene is called, the end of the completion animation marks the tutorial
// done ("TutorialCompleted" = 1) and goes on into the arcade scene in 1 s.
#include "play/GameManager.h"

class TutorialManager : public GameManager {
public:
    void FinalAnimationCompleted() override;
};
