#pragma once
// A player's box: the name and an image tinted with the player's colour.
// Names are shown as plain text: a nickname is the player's own typing and
// an opponent's name is data, neither is markup.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

class MatchMakingPopuPlayerUIManager : public engine::Component {
public:
    engine::Ref<engine::Label> playerLabel;
    engine::Ref<engine::Image> playerColorImage;

    void Init(const std::string& playerName, engine::Color playerColor);
};
