#pragma once
// What the arcade and tutorial screens share with the classic one once the
// "GameScene" layout is built: the selection bar, the labels, the star
// flight, the level's sequences, the back button and the scene's routers.
// The controller, the word list, the progress keeper and the advertising are
// each screen's own.
#include <memory>

namespace engine {
class GameObject;
}
class WordFoundStarAniamationManager;
struct GameSceneObjects;
struct PlayContext;

// Before the controller: the bar must judge a release first.
void AttachBeforeController(GameSceneObjects& objects, const std::shared_ptr<PlayContext>& play);
// After the controller: the sequences, sounds, opening, back button and router.
void AttachAfterController(GameSceneObjects& objects, const std::shared_ptr<PlayContext>& play);

