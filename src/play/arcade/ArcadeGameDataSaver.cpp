/*
 * Has the arcade record save its highest level whenever the component is disabled.
 */
#include "play/arcade/ArcadeGameDataSaver.h"

#include "progress/ArcadeGameData.h"

void ArcadeGameDataSaver::OnDisable() { ArcadeGameData::Shared().SaveMaxLevelReachedInArcadeMode(); }
