#pragma once
// The scene's opening: when the scene starts, the open sound plays and every
// object of `objectsToPopIn` grows together from scale 0 to 1 over 1 s
// (in-out cubic); 1 s after the start OpenAnimationCompleted is raised.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class GameObject;
}

class OpeniningAnimation : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> objectsToPopIn;

    static constexpr float AnimationDuration() { return ANIMATION_DURATION; }

protected:
    void Start() override;

private:
    engine::Routine RaiseCompletedAfterTheAnimation();

    static constexpr float ANIMATION_DURATION = 1.0f;
};
