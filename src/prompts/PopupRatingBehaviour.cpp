/*
 * Plays the ding, then lets the base class announce the confirmation.
 */
#include "prompts/PopupRatingBehaviour.h"

#include "audio/SoundManager.h"

void PopupRatingBehaviour::OnConfirmTapped() {
    SoundManager::Instance().PlaySFX(SoundManager::Effect::ButtonClickDing);
    AnswerPopup::OnConfirmTapped();
}
