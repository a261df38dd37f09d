#pragma once
// A spinner: turns its rectangle about the axis facing the viewer.
#include "engine/core/Component.h"

class CircularLoading : public engine::Component {
public:
    float rotateSpeed = 200;  // degrees per second

protected:
    void Update() override;
};
