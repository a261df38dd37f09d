#pragma once
// What every game scene puts on its managers whatever its mode: the routers
// and the service questions.
namespace engine {
class GameObject;
}
class GameSceneBackButton;
struct PlayContext;

// The routers of a game scene and its service questions, on `managers`: the
// popup router (leaving goes where the mode says), the back key (asks before
// leaving), and, with `questions`, the reminder and rating questions as the
// mode asks them. The on-screen back button keeps asking, but its key and
// answers are left to the routers, so no answer is handled twice. A match
// asks no question: its opponent does not wait while a popup is open.
void AttachRoutersAndQuestions(engine::GameObject& managers, GameSceneBackButton& back, const PlayContext& play,
                               bool questions = true);
