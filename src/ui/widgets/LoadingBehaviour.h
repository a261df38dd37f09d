#pragma once
// A loading indicator that stays invisible for quick loads: its image is
// transparent until 0.1 s have passed, then opaque white.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

class LoadingBehaviour : public engine::Component {
public:
    static constexpr float kShowAfterSeconds = 0.1f;

    engine::Image* loadingImage() const { return loadingImage_.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Image> loadingImage_;
    double elapsed_ = 0;
    bool shown_ = false;
};
