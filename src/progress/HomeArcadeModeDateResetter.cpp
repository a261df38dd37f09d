/*
 * Resets the shared arcade record when this component starts.
 */
#include "progress/HomeArcadeModeDateResetter.h"

#include "progress/ArcadeGameData.h"

void HomeArcadeModeDateResetter::Start() { ArcadeGameData::Shared().Reset(); }
