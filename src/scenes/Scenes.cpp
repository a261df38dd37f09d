#include "scenes/Scenes.h"

#include "scenes/popups/PopupTemplates.h"

void RegisterGameScenes() {
    RegisterPopupTemplates();
    RegisterHomeScene();
    RegisterGameScene();
}
