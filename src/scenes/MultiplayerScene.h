#pragma once
// "MultiplayerScene": the match. The game scene's layout with the header
// given over to the two players: the back button, then the player's box and
// the opponent's box, each with its name in its colour and its star
// counter ("Canvas/SafeArea/TopBar/PlayerBox", ".../BotBox"). The level
// number, the coins offer, the title and the hint and hidden-words buttons are
// not shown. Two bar drawers
// share the bar layer: the player's (touches) and the bot's.
namespace MultiplayerSceneNames {
inline constexpr const char* PlayerBox = "PlayerBox";
inline constexpr const char* BotBox = "BotBox";
inline constexpr const char* Stars = "Stars";
}  // namespace MultiplayerSceneNames

void RegisterMultiplayerScene();
