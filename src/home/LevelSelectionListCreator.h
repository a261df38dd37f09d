#pragma once
// Builds the category list when the category screen starts: one card per
// category of the current language's category folder, in the order the
// records are kept, each with its saved progress read again first.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
class LevelSelectionCardManager;

class LevelSelectionListCreator final : public engine::Component {
public:
    // Makes one card under the list (the screen's card template).
    using CardTemplate = std::function<LevelSelectionCardManager&(engine::GameObject& list)>;

    CardTemplate cardTemplate;
    engine::Ref<engine::GameObject> list;  // this object when none is given

protected:
    void Start() override;
};
