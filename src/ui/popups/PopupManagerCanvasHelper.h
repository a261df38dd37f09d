#pragma once
// Put on a popup template's root: when the popup starts, its child "SafeArea"
// is anchored to the device's safe area, so buttons stay clear of notches and
// rounded corners. Nothing else; the child keeps those anchors.
#include "engine/core/Component.h"

class PopupManagerCanvasHelper final : public engine::Component {
public:
    static constexpr const char* kSafeAreaName = "SafeArea";

protected:
    void Start() override;

private:
    void AnchorSafeArea();
};
