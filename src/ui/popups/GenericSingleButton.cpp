/*
 * Fills the one-button popup from its options, using the text and visibility helpers of
 * PopupGeneric, whose Awake binds the buttons.
 */
#include "ui/popups/GenericSingleButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void GenericSingleButton::Configure(GenericSingleButtonOptions options) {
    SetTagGeneric(std::move(options.tag));
    SetText(textTitle, std::move(options.title));
    SetText(textDescription, std::move(options.description));
    SetText(textButtonConfirm, kConfirmCaption);
    if (engine::RawImage* picture = _rawImage.Get()) {
        // Removal is for good: a later Configure with a picture has no element to put it in.
        if (options.picture) picture->SetTexture(std::move(options.picture));
        else engine::Destroy(&picture->gameObject());
    }
    Show(buttonConfirm, true);
    Show(buttonClose, options.closeButtonActive);
}
