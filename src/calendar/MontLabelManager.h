/*
 * Declares a label component that listens for month loads only while enabled and takes the name
 * from a month record it does not own.
 */
#pragma once
// The month's name over the grid, in capitals.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace engine {
class Label;
}
class Month;

class MontLabelManager : public engine::Component {
public:
    engine::Ref<engine::Label> _label;
    void MontDidLoad();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Month* _month = nullptr;
    engine::Subscription onLoad_;
};
