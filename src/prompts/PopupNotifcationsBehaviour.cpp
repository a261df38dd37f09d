/*
 * Plays the closing sound, then lets the base class announce the confirmation.
 */
#include "prompts/PopupNotifcationsBehaviour.h"

#include "audio/SoundManager.h"

void PopupNotifcationsBehaviour::OnConfirmTapped() {
    SoundManager::Instance().PlaySFX(SoundManager::Effect::ClosePopup);
    AnswerPopup::OnConfirmTapped();
}
