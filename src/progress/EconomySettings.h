#pragma once
// The economy's prices and rewards, as the built-in player record ships them
// (and as "gamedata.json" repeats them). The game reads them; only reading
// the record replaces them (GameData::SetEconomy), so a price is never
// changed in play.
#include <cstdint>

struct EconomySettings {
    std::int32_t NumberOfHintInsideTheHiddenWordReward = 3;  // free hints of the hidden-words reward
    std::int32_t HintPrice = 50;                              // coins for a letter hint without a free one
    std::int32_t FreezeHintPrice = 100;                       // coins for a freeze without a free one
    std::int32_t NumberOfcoinsInsideTheEndOfTheLevelGift = 25;
    std::int32_t NumberOfcoinsInRewardedVideoAdsInShop = 50;
    std::int32_t NumberOfcoinsToRewardWhenMultiplayerMatchIsWon = 50;
    std::int32_t CoinsToPlayMultyplayer = 50;     // a match's entry fee
    std::int32_t NumberOfHiddenWordsToFind = 20;  // hidden words that earn their reward

    bool operator==(const EconomySettings&) const = default;
};
