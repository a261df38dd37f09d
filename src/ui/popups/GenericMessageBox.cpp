/*
 * Fills a toast: finds its label and picture among the children, then sets or removes the picture
 * before writing the message.
 */
#include "ui/popups/GenericMessageBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

void GenericMessageBox::Coinfigure(std::shared_ptr<const engine::Texture2D> image, std::string message, bool showImage) {
    _label = gameObject().GetComponentInChildren<engine::Label>(true);
    _image = gameObject().GetComponentInChildren<engine::RawImage>(true);
    if (engine::RawImage* picture = _image.Get()) {
        if (!showImage) {
            engine::Destroy(picture);
            // Only the picture component goes, not its object; the reset makes image() return null
            // from here on.
            _image.Reset();
            // The message spreads over the picture's room, keeping the margin on its right.
            if (engine::Label* label = _label.Get()) {
                engine::RectTransform& t = label->transform();
                // An offsetMax x of -20 gives a margin of 20, which becomes the left offset too.
                const float rightMargin = -t.offsetMax().x;
                t.SetOffsetMin({rightMargin, t.offsetMin().y});
            }
        } else if (image) {
            picture->SetTexture(std::move(image));
        }
    }
    if (engine::Label* label = _label.Get()) label->SetText(std::move(message));
}
