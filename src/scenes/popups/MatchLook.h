#pragma once
// The match's player box, shared by the matchmaking popup and the match
// scene: a rounded face tinted with the player's colour and the name on it
// in plain text; in the scene it also holds the player's star counter.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}
class MatchMakingPopuPlayerUIManager;

namespace matchlook {

// The box's children: "Face" (tinted), "Name"; with `withStars`, "Stars"
// holding "Icon" (a star, where flying stars land) and "Label" (the count).
MatchMakingPopuPlayerUIManager& PlayerBox(engine::GameObject& box, float height, bool withStars);

}  // namespace matchlook
