#pragma once
// On the home screen: every arcade run starts afresh from there, so the
// arcade record is reset when the home scene starts.
#include "engine/core/Component.h"

class HomeArcadeModeDateResetter : public engine::Component {
protected:
    void Start() override;
};
