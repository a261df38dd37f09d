#include "scenes/Scenes.h"

#include "scenes/fx/PlayFxTemplates.h"
#include "scenes/popups/PopupTemplates.h"

void RegisterGameScenes() {
    RegisterPopupTemplates();
    RegisterPlayFxTemplates();
    RegisterHomeScene();
    RegisterGameScene();
    RegisterCalendarScene();
    RegisterDailyPuzzleScene();
}
