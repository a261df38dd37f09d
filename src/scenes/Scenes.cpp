/*
 * Fills the shared registries in a single call, popup and play-effect templates first, then the
 * screens, each through its own registration function.
 */
#include "scenes/Scenes.h"

#include "scenes/MultiplayerScene.h"
#include "scenes/fx/PlayFxTemplates.h"
#include "scenes/popups/PopupTemplates.h"

void RegisterGameScenes() {
    RegisterPopupTemplates();
    RegisterPlayFxTemplates();
    RegisterHomeScene();
    RegisterGameScene();
    RegisterArcadeScene();
    RegisterTutorialScene();
    RegisterGameCategoryScene();
    RegisterCategoryScene();
    RegisterMultiplayerScene();
    RegisterCalendarScene();
    RegisterDailyPuzzleScene();
}
