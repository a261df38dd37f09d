#pragma once
// The tutorial's pointing hand, both components on the hand's object.
//
// TutorialHandAniamation: once the opening animation has ended, slides the
// hand from the first to the last cell of the tutorial word ("PEAR" in
// English, "MELA" in Italian) in 3 s, over and over, each pass from the first
// cell again. A level without that listed word is logged and the hand stays
// hidden.
//
// TutorialHandManager: hides the hand's picture while a drag is in progress
// and shows it again when the finger is lifted; the first word found removes
// the hand for good (its tween goes with it).
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}
class GridUtility;
struct PlayContext;

class TutorialHandAniamation : public engine::Component {
public:
    static constexpr float kSlideSeconds = 3.0f;

    engine::Ref<engine::Image> _image;
    std::shared_ptr<const PlayContext> playContext;

    engine::Vec3 _initialAnimationPosition{};
    engine::Vec3 _lastAnimationPosition{};
    engine::Tween _animation;

    // SetAnimation then StartAnimation.
    void LaunchAnimation();
    // The positions of the tutorial word's first and last cells; false
    // (logged) when the level or the grid lacks them.
    bool SetAnimation();
    void StartAnimation();
    // The movement is set up (the tutorial word was found in the level).
    bool animating() const { return animating_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    GridUtility* _gridUtility = nullptr;
    bool animating_ = false;
    engine::Subscription opened_;
};

class TutorialHandManager : public engine::Component {
public:
    engine::Ref<engine::Image> image;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(bool visible);

    engine::Ref<TutorialHandAniamation> animation_;
    engine::Subscriptions subscriptions_;
};
