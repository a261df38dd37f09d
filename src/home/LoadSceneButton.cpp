/*
 * A value other than Home leads to the category list; a refused scene leaves the player where they
 * are.
 */
#include "home/LoadSceneButton.h"

#include "home/HomeNavigation.h"
#include "progress/Constants.h"

void LoadSceneButton::OnButtonPressed() {
    HomeNavigation::GoTo(sceneToLoad == SceneToLoad::Home ? Constants::HOME_SCENE : Constants::CATEGORY_SCENE, kSeconds);
}
