#pragma once
// The match's background: one picture of `backgrounds`, chosen uniformly at
// random when the scene starts, drawn on the object's RawImage.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

class MultiplayerBackgroundManager : public engine::Component {
public:
    std::vector<std::string> backgrounds;

    std::optional<std::size_t> currentIndex() const { return currentIndex_; }
    void Describe(nlohmann::json& out) const override;

protected:
    void Start() override;

private:
    std::optional<std::size_t> currentIndex_;
};
