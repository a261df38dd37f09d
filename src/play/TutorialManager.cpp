/*
 * Hands the end of the completion animation to a TutorialPlayMode made on the spot.
 */
#include "play/TutorialManager.h"

#include "play/modes/TutorialPlayMode.h"

void TutorialManager::FinalAnimationCompleted() { TutorialPlayMode().AfterCompletionAnimation(); }
