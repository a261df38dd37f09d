#pragma once
// The coin pictures and the pieces of a coin reward, for popup templates:
//   "Rewards/FlyingCoin"  one coin that flies to a counter (CoinPileCoinsAnimation's default)
//   AddCoinPile           a pile of coins with its "+ N" label, its sparkle and the
//                         twenty-coin flight to a counter
//   AddCoinCounter        a coin icon and the player's coins on a soft pill,
//                         counting up as coins land (or a plain counter)
// Safe to register again (the same templates replace themselves).
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}
class CoinPileManager;

void RegisterCoinFlightTemplates();

namespace CoinFx {
inline constexpr const char* kFlyingCoin = "Rewards/FlyingCoin";
// In-memory SVG sprites: one coin, and a heap of coins.
inline constexpr const char* kCoinSprite = "Rewards/Coin";
inline constexpr const char* kCoinPileSprite = "Rewards/CoinPile";
inline constexpr float kCoinSize = 96;

// A pile centred `offset` from the centre of `parent`, its coins flying to
// `counter`. `giftLabel` shows the level gift's "+ N" (CoinPileGanedLabelManager);
// without it the label is left for the caller to fill.
CoinPileManager& AddCoinPile(engine::GameObject& parent, engine::GameObject& counter, engine::Vec2 offset,
                             bool giftLabel = true);
// A counter pinned by its centre `offset` from the parent's centre. `counting`:
// a CoinLabelAnimationManager (follows the scene's coin flight), else a CoinLabelManager.
engine::GameObject& AddCoinCounter(engine::GameObject& parent, engine::Vec2 offset, bool counting);
}  // namespace CoinFx
