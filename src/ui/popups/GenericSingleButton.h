#pragma once
// The one-button message popup: a title, a description, an optional picture,
// a confirm button and an optional close button.
#include <memory>
#include <string>

#include "ui/popups/PopupGeneric.h"

namespace engine {
class RawImage;
class Texture2D;
}  // namespace engine

class GenericSingleButton final : public PopupGeneric {
public:
    // The confirm caption this popup always shows.
    static constexpr const char* kConfirmCaption = "Confirm";

    engine::Ref<engine::RawImage> _rawImage;

    using PopupGeneric::Configure;
    // `confirmationPopup` has no effect (there is no second button). Without a
    // texture the picture element is removed.
    void Configure(std::string tag, std::string title, std::string description, bool confirmationPopup,
                   bool closeButtonActive, std::shared_ptr<const engine::Texture2D> texture);
};
