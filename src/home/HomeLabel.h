#pragma once
// Base of the home screen's labels: the Label on this object (or `_label`)
// gets Text() when the screen starts.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

class HomeLabel : public engine::Component {
public:
    engine::Ref<engine::Label> _label;

    // "{0} {1}": a localised word and a number.
    static std::string WordAndNumber(const char* key, long long number);

protected:
    HomeLabel() = default;
    virtual std::string Text() const = 0;
    void Start() override;
    void Refresh();
};
