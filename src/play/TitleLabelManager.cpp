#include "play/TitleLabelManager.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Label.h"
#include "locale/LocalisationManager.h"
#include "progress/GameplayData.h"
#include "puzzle/LetterText.h"

void TitleLabelManager::Awake() { _label = gameObject().GetComponentInChildren<engine::Label>(true); }

void TitleLabelManager::Start() { SetTitle(); }

void TitleLabelManager::SetTitle() {
    engine::Label* label = _label.Get();
    if (!label) return;
    if (gameObject().GetScene().name() == kArcadeScene) {
        if (!arcadeLevelNumber) engine::Log::Warning("TitleLabelManager: no arcade level number in the arcade scene");
        const std::int32_t number = arcadeLevelNumber ? arcadeLevelNumber() : 0;
        label->SetText(LocalisationManager::GetLocalisedText(kArcadeTitleKey) + " " + std::to_string(number));
        return;
    }
    label->SetText(LetterText::ToUpper(GameplayData::Shared().levelArgument));
}
