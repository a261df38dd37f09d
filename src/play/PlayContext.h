#pragma once
// What a game scene's components play with: the level record in play, the
// scene's play mode, and the scene's grid queries and selection bar. The
// scene template makes one per scene (RegisterPlayScene) and hands it to the
// components it adds; a component added without one asks for its scene's
// (PlayContextOf), so it works the same in a test's stand-in scene.
#include <memory>

#include "engine/core/Ref.h"

class GameplayData;
class GridUtility;
class LineDrawer;
class PlayMode;

struct PlayContext {
    // The level in play (the shared record).
    GameplayData& level;
    // How the scene is played; never null.
    std::shared_ptr<const PlayMode> mode;
    // The scene's grid queries and its selection bar, once the template has
    // made them; empty in a scene without a table.
    engine::Ref<GridUtility> grid;
    engine::Ref<LineDrawer> bar;
};
