/*
 * Copies the shared records and the data folder root before switching storage to a temporary
 * folder, then undoes the switch on destruction. The screen is reset first there, so closing saves
 * land in the temporary folder, and the records are restored after that. The folder itself is a
 * member, so it outlasts the destructor's body.
 */
#include "support/FreshGame.h"

#include "engine/app/LaunchSteps.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Prefabs.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "locale/CurrentLanguage.h"
#include "progress/GameData.h"
#include "progress/GameplayData.h"
#include "scenes/Scenes.h"
#include "support/HeadlessScreen.h"
#include "ui/screen/CanvasHelper.h"

namespace testsupport {

FreshGame::FreshGame()
    : savedGameData_(GameData::Shared().ToJson()),
      savedLevel_(GameplayData::Shared().ToJson()),
      previousData_(engine::DataFolder::Root()) {
    ResetHeadlessScreen();
    CanvasHelper::ForgetLastSeenScreen();
    engine::DataFolder::Set(data_.Path());
    // Must follow the folder change, so that DeleteAll empties this game's preferences and not the
    // previous ones.
    engine::Preferences::ReopenShared();
    engine::Preferences::Shared().DeleteAll();
    CurrentLanguage::Set(LangCode::EN);
    engine::AudioDevice::Instance().Open({.mute = true});
    RegisterGameScenes();
}

void FreshGame::CloseScene() {
    ResetHeadlessScreen();
    CanvasHelper::ForgetLastSeenScreen();
}

FreshGame::~FreshGame() {
    ResetHeadlessScreen();
    engine::LaunchSteps::ResetForTests();
    CanvasHelper::ForgetLastSeenScreen();
    engine::Prefabs::Clear();
    engine::AudioDevice::Instance().Close();
    engine::AudioDevice::Instance().StopAll();
    engine::AudioClip::ReleaseAll();
    // Has to run before the folder is switched back, or it would wipe the previous preferences.
    engine::Preferences::Shared().DeleteAll();
    engine::DataFolder::Set(previousData_);
    engine::Preferences::ReopenShared();
    GameData::Shared().ReadJsonOver(savedGameData_);
    GameplayData::Shared().ReadJsonOver(savedLevel_);
    CurrentLanguage::Set(LangCode::EN);
}

}  // namespace testsupport
