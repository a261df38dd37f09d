#pragma once
// One recipe per effect resource; each returns the finished, mastered sound.
#include "tools/soundsmith/kit/Signal.h"

namespace soundsmith::effects {

// Interface
Signal PopupOpen();
Signal PopupClose();
Signal ButtonClick();
Signal ButtonClickDing();
Signal LetterSelect();
Signal WheelTick();

// Words and matches
Signal WordFound();
Signal WrongWord();
Signal Wrong();
Signal BubbleBurst();
Signal BubbleBurst2();
Signal MatchFound();
Signal GameOver();

// Coins, stars and wins
Signal Ding();
Signal CoinCollect();
Signal SpendMoney();
Signal GameReward();
Signal WinGame();
Signal WinGameLong();
Signal BigWinFanfare();
Signal WinFireworks();

}  // namespace soundsmith::effects
