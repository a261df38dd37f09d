#pragma once
// What the help and hidden-words tests share on the real "GameScene": the
// two buttons of the title's band, their labels, the letters of the table
// and the player record as saved on disk.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "GameSceneFixture.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/Image.h"
#include "progress/GameDataUtility.h"
#include "ui/animations/PulseAnimation.h"
#include "ui/popups/Popup.h"

namespace scenesplay {

inline constexpr const char* kHelpButton = "Canvas/SafeArea/HelpBar/HelpButton";
inline constexpr const char* kHiddenWordsButton = "Canvas/SafeArea/HelpBar/HiddenWordsButton";
inline constexpr const char* kHiddenWordsLabel = "Canvas/SafeArea/HelpBar/HiddenWordsButton/Label";
inline constexpr const char* kHiddenWordsMeter = "Canvas/SafeArea/HelpBar/HiddenWordsButton/HiddenWordIcon/Meter";
// A hint's face takes 1.7 s from the bulb to its letter.
inline constexpr double kHintFlightSeconds = 1.9;
// A hidden word's face pops for 0.8 s and flies for 0.8 s.
inline constexpr double kHiddenFaceSeconds = 2.0;

// The record as the game last wrote it.
inline nlohmann::json SavedGameData() {
    GameDataUtility::WaitForSaves();
    return ReadJson(GameDataUtility::GameDataPath());
}

inline bool LetterPulsing(engine::Vec2 cell) {
    engine::GameObject* object = GameSceneFixture::CellObject(cell);
    if (!object || object->ChildCount() == 0) return false;
    const auto* pulse = object->Child(0)->GetComponent<PulseAnimation>();
    return pulse && pulse->IsPulsing();
}

inline float Fill(const std::string& path) {
    engine::GameObject* object = GameSceneFixture::Find(path);
    const auto* image = object ? object->GetComponent<engine::Image>() : nullptr;
    return image ? image->fillAmount() : -1;
}

// A plain stand-in for the no-coins prompt when the scene's templates have none.
class NoMoneyStandIn final : public Popup {};
inline void EnsureNoMoneyPopup() {
    if (engine::Prefabs::Has("Popup/PopupNoMoney")) return;
    engine::Prefabs::Register("Popup/PopupNoMoney", [](engine::GameObject& root) {
        root.transform().Stretch();
        root.AddComponent<NoMoneyStandIn>();
    });
}

}  // namespace scenesplay
