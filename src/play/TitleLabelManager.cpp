/*
 * Fills the screen's title label once at Start, taking either the arcade text with a number or the
 * level's theme, as the scene's mode decides. SetTitle can be called again after the level or the
 * number changes.
 */
#include "play/TitleLabelManager.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "locale/LocalisationManager.h"
#include "play/PlayContextBuilder.h"
#include "play/modes/PlayMode.h"
#include "progress/GameplayData.h"
#include "puzzle/LetterText.h"

void TitleLabelManager::Awake() {
    _label = gameObject().GetComponentInChildren<engine::Label>(true);
    ContextFor(playContext, gameObject());
}

void TitleLabelManager::Start() { SetTitle(); }

void TitleLabelManager::SetTitle() {
    engine::Label* label = _label.Get();
    if (!label) return;
    const PlayContext& play = ContextFor(playContext, gameObject());
    if (play.mode->TitleShowsArcadeLevel()) {
        if (!arcadeLevelNumber) engine::Log::Warning("TitleLabelManager: no arcade level number in the arcade scene");
        // The number is shown as supplied, with nothing added: 7 reads as the localised text, a
        // space and "7". A missing callback gives 0.
        const std::int32_t number = arcadeLevelNumber ? arcadeLevelNumber() : 0;
        label->SetText(LocalisationManager::GetLocalisedText(kArcadeTitleKey) + " " + std::to_string(number));
        return;
    }
    label->SetText(LetterText::ToUpper(play.level.levelArgument));
}
