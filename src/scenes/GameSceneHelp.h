#pragma once
// The letter hint, the hidden words and the compliments on a laid-out game
// scene: one call for any game scene built with BuildGameSceneLayout
// (classic, category, arcade, match), after its level is attached.
//   HelpButton          HelpButton, HelpButtonPulseAnimation, PriceLabelManager
//   HiddenWordsButton   HiddenWordButtonManager, HiddenWordsButtonLabelManager
//   Effects             ShowUndiscoverLetterHintManager, HiddenWordFoundEmojiAniamationManager
//   Managers            ShowHiddenWordInfoPopupManager
//   Compliment          ComplimentLabel
#include <memory>

struct GameSceneObjects;
struct PlayContext;

void AttachHelpAndHiddenWords(GameSceneObjects& objects, const std::shared_ptr<PlayContext>& play);
