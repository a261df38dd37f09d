/*
 * Sets the tween and sequence capacities together when the component starts.
 */
#include "ui/animations/TweenInitializer.h"

#include "engine/tween/Tweens.h"

void TweenInitializer::Start() { engine::Tweens::SetCapacity(kTweenCapacity, kSequenceCapacity); }
