#pragma once
// The toast: a short message that slides in from the top edge, stays a while
// and slides out again by itself. It is no popup of the stack: no dimming
// panel, and touch input goes on while it shows.
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Texture2D;
}  // namespace engine

class MessageBoxPopupManager {
public:
    MessageBoxPopupManager() = delete;

    static constexpr float kSlideSeconds = 0.5f;

    // Shows `text` for `duration` seconds, its centre `positioninScreenFromBorder`
    // of the screen height below the top edge. Returns the toast object (removed
    // when its slides are over), or null (logged) without a canvas or template.
    static engine::GameObject* ShopPopup(std::string text, float duration, bool showImage,
                                         float positioninScreenFromBorder,
                                         std::shared_ptr<const engine::Texture2D> image = nullptr);
};
