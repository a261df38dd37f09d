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

// What the message shows:
//   single->Configure({.tag = "InfoIddenWords", .title = title, .description = text,
//                      .closeButtonActive = true, .picture = icon});
struct GenericSingleButtonOptions {
    std::string tag = {};
    std::string title = {};
    std::string description = {};
    // Taken for the question popup's sake and ignored: there is one button.
    bool confirmationPopup = false;
    bool closeButtonActive = false;
    // Without a picture the picture element is removed.
    std::shared_ptr<const engine::Texture2D> picture = {};
};

class GenericSingleButton final : public PopupGeneric {
public:
    // The confirm caption this popup always shows.
    static constexpr const char* kConfirmCaption = "Confirm";

    engine::Ref<engine::RawImage> _rawImage;

    // There is no undo button to show, and the auto-close flags stay as they are.
    void Configure(GenericSingleButtonOptions options);
};
