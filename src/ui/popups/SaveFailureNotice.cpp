/*
 * Checks the count of failed writes in each late update and asks for the toast when it is above
 * zero and a canvas exists; told_ then stops further attempts.
 */
#include "ui/popups/SaveFailureNotice.h"

#include "engine/base/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/FileIO.h"
#include "engine/ui/Canvas.h"
#include "locale/LocalisationKeys.h"
#include "locale/LocalisationManager.h"
#include "ui/popups/MessageBoxPopupManager.h"

namespace {

bool SceneHasCanvas() {
    bool found = false;
    engine::SceneManager::Instance().ForEachRoot([&](engine::GameObject& root) {
        if (!found) found = root.GetComponentInChildren<engine::Canvas>() != nullptr;
    });
    return found;
}

}  // namespace

void SaveFailureNotice::LateUpdate() {
    if (told_ || engine::FailedWriteCount() == 0) return;
    // Between scenes there is nothing to show it on: the next frame with a screen does.
    if (!SceneHasCanvas()) return;
    const std::string text = LocalisationManager::GetLocalisedText(LocalisationKeys::Storage::SAVE_FAILED_MESSAGE);
    // told_ is set only when the message box reports success, so a refused toast is tried again on
    // the next frame.
    if (MessageBoxPopupManager::ShopPopup(text, kSeconds, false, kFromBorder)) {
        told_ = true;
        engine::Log::Warning("storage: the player was told that progress cannot be saved");
    }
}
