#pragma once
// On the content of a scroll view: switches scrolling off along its direction
// when the content turns out smaller than the scroll view, so a short list
// does not wobble under the finger. Checked whenever the content's rectangle
// changes size (and once at the start); scrolling is never switched back on.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

class ScrollViewAutoDisable final : public engine::Component {
public:
    enum class ScrollDirection { Horizontal = 0, Vertical = 1 };

    ScrollDirection scrollDirection = ScrollDirection::Vertical;

    void CheckScrollable();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::RectTransform> _viewPortContent;
    engine::Ref<engine::ScrollRect> _scrollView;
    std::optional<engine::Vec2> lastSize_;
};
