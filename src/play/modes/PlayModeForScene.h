#pragma once
// The mode each of the game's scene names is played in, for a scene that
// was registered without one (a test's or a tool's stand-in scene under a
// real name). Scenes registered with RegisterPlayScene carry their own mode
// and never come here. Any other name plays and ends like a classic level,
// but is no classic scene: the unfinished classic level in "levelData.json"
// is not its to write.
#include <memory>
#include <string_view>

class PlayMode;

std::shared_ptr<const PlayMode> PlayModeForScene(std::string_view sceneName);
