#pragma once
// The year under the month's name, shown only for months of earlier years.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace engine {
class Label;
}
class CalendarDataLoader;
class Month;

class YearLabelManager : public engine::Component {
public:
    engine::Ref<CalendarDataLoader> _calendarDataLaoder;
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
