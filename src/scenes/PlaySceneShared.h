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
class GameSceneBackButton;
class WordFoundStarAniamationManager;
struct GameSceneObjects;
struct PlayContext;

// Before the controller: the bar must judge a release first.
void AttachBeforeController(GameSceneObjects& objects, const std::shared_ptr<PlayContext>& play);
// After the controller: the sequences, sounds, opening, back button and router.
void AttachAfterController(GameSceneObjects& objects, const std::shared_ptr<PlayContext>& play);


// The routers of a game scene and its service questions, on `managers`: the
// popup router (leaving goes where the mode says), the back key (asks before
// leaving), and, with `questions`, the reminder and rating questions as the
// mode asks them. The on-screen back button keeps asking, but its key and
// answers are left to the routers, so no answer is handled twice. A match
// asks no question: its opponent does not wait while a popup is open.
void AttachRoutersAndQuestions(engine::GameObject& managers, GameSceneBackButton& back, const PlayContext& play,
                               bool questions = true);
