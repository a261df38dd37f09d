/*
 * Opens the privacy notice while the seen flag is unset. The flag is only read here, so showing
 * the notice does not count as confirming it.
 */
#include "prompts/ShowPrivacyPolicyPopup.h"

#include "settings/ConstantsPlayerPrefs.h"
#include "settings/PelmorUtility.h"
#include "ui/popups/PopupConstants.h"
#include "ui/popups/PopupManager.h"

void ShowPrivacyPolicyPopup::ShowPrivacyPopup() {
    if (PelmorUtility::GetPlayerPrefBool(ConstantsPlayerPrefs::PRIVACY_POLICY_SEEN)) return;
    PopupManager::Instance().OpenPopup(PopupConstants::POPUP_PRIVACY_POLICY,
                                       {.animation = Animation::BottomUp, .duration = kOpenSeconds});
}
