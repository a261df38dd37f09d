#pragma once
// The player's coins on the home screen, following every change of the wallet.
#include "engine/events/Event.h"
#include "home/HomeLabel.h"

class HomeCoinsLabelManager final : public HomeLabel {
protected:
    std::string Text() const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscriptions changes_;
};
