#pragma once
// A scene change hidden behind a colour. LoadLevel puts a persistent overlay
// canvas "TransitionCanvas" above everything, with a full-screen picture of
// the colour that fades in over half the duration; the scene loads behind
// the opaque colour, the picture fades out over the other half and the
// canvas goes. Fade steps run at the end of each frame.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class GameObject;
class RawImage;
class Texture2D;
}  // namespace engine

class Transition : public engine::Component {
public:
    // The overlay canvas of the transition under way (null when none is).
    inline static engine::Ref<engine::GameObject> canvasObject;

    // The 1x1 texture of the fade colour, made when the fade begins.
    std::shared_ptr<engine::Texture2D> overlay;

    static Transition& LoadLevel(const std::string& level, float duration, engine::Color fadeColor);

    // The full-screen picture (null before the fade has begun).
    engine::RawImage* overlayImage() const { return image_.Get(); }

private:
    engine::Routine Fade(std::string level, float duration, engine::Color fadeColor);
    void SetOverlayAlpha(float alpha);

    // Its own canvas: a transition started while this one runs replaces
    // canvasObject, and each must still remove only the canvas it made.
    engine::Ref<engine::GameObject> canvas_;
    engine::Ref<engine::RawImage> image_;
};
