#pragma once
// The live label over the table that spells the selection while the finger
// drags. On release it clears at once when the letters are a word of the
// level (listed or hidden, found before or not); otherwise it shakes
// sideways and clears when the shake ends.
//
// Put it on the label's parent (the label is the first Label in its
// children); the shake moves the label's own object.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine
class GameplayData;
class GridUtility;

class WordComposer : public engine::Component {
public:
    static constexpr float kShakeDuration = 0.5f;
    static constexpr engine::Vec3 kShakeStrength{20, 1, 1};
    static constexpr int kShakeVibrato = 8;

    // The level in play, handed by the scene template; without one no
    // selection is a word (logged).
    const GameplayData* level = nullptr;

    void FirstCellSelected(engine::GameObject& obj);
    void UserDidMoveToNewCell(engine::GameObject& obj);
    void UserStopDragging(engine::GameObject& obj);
    // A dropped drag: its letters go, without a shake (nothing was judged).
    void UserAbandonDragging();

    engine::Label* label() const { return _label.Get(); }
    bool IsShaking() const { return shake_.IsActive(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void SetText(std::string text);
    // Ends a running shake and puts the label back where it rests.
    void StopShake();
    GridUtility* gridUtility();

    engine::Ref<engine::Label> _label;
    engine::Ref<engine::GameObject> _firstSelectedObject;
    engine::Ref<GridUtility> _gridUtility;
    engine::Tween shake_;
    engine::Vec3 restPosition_;
    engine::Subscriptions subscriptions_;
};
