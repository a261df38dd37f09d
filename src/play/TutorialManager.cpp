#include "play/TutorialManager.h"

void TutorialManager::FinalAnimationCompleted() { CompleteTutorial(); }
