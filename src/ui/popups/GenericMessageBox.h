#pragma once
// The toast's component: a rich-text message and an optional picture.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
class RawImage;
class Texture2D;
}  // namespace engine

class GenericMessageBox final : public engine::Component {
public:
    // Takes the first label and raw image below it; without `showImage` the
    // picture goes (and the message takes its room), else `image` (when given)
    // replaces the template's picture.
    void Coinfigure(std::shared_ptr<const engine::Texture2D> image, std::string message, bool showImage);

    engine::Label* label() const { return _label.Get(); }
    engine::RawImage* image() const { return _image.Get(); }

private:
    engine::Ref<engine::Label> _label;
    engine::Ref<engine::RawImage> _image;
};
