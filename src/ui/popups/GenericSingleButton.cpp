#include "ui/popups/GenericSingleButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void GenericSingleButton::Configure(std::string tag, std::string title, std::string description,
                                    bool /*confirmationPopup*/, bool closeButtonActive,
                                    std::shared_ptr<const engine::Texture2D> texture) {
    SetTagGeneric(std::move(tag));
    SetText(textTitle, std::move(title));
    SetText(textDescription, std::move(description));
    SetText(textButtonConfirm, kConfirmCaption);
    if (engine::RawImage* picture = _rawImage.Get()) {
        if (texture) picture->SetTexture(std::move(texture));
        else engine::Destroy(&picture->gameObject());
    }
    Show(buttonConfirm, true);
    Show(buttonClose, closeButtonActive);
}
