/*
 * Adds a link button to the base popup; tapping it opens the policy page and raises no popup
 * event.
 */
#include "prompts/PopupPrivacy.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Browser.h"
#include "engine/ui/Button.h"
#include "services/ServiceAddresses.h"

void PopupPrivacy::Awake() {
    // Binds the confirm and undo buttons and sets the tag, which this override would otherwise
    // skip.
    AnswerPopup::Awake();
    if (engine::Button* link = buttonLink.Get()) {
        const engine::Ref<PopupPrivacy> self(this);
        link->onClick.Subscribe([self] {
            if (PopupPrivacy* popup = self.Get(); popup && popup->isActiveAndEnabled()) popup->OnPrivacyTapped();
        });
    }
}

void PopupPrivacy::OnPrivacyTapped() { engine::Browser::Open(ServiceAddresses::PrivacyPolicyUrl()); }
