#pragma once
// The matchmaking popup's face: the local player's box, the searching
// indicator while the "search" runs, then the opponent's box; and, once the
// opponent is shown, the change to the match scene one second later.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "match/MatchMakingPopuPlayerUIManager.h"

namespace engine {
class GameObject;
}

class LocalisedLabelBehaviour;

class PopupMatchMakingUIManager : public engine::Component {
public:
    // The title: "searching" until the opponent is found.
    engine::Ref<LocalisedLabelBehaviour> title;
    static constexpr float kSceneChangeDelaySeconds = 1.0f;
    static constexpr float kTransitionSeconds = 1.0f;

    engine::Ref<engine::GameObject> loader;
    engine::Ref<MatchMakingPopuPlayerUIManager> localPlayer;
    engine::Ref<MatchMakingPopuPlayerUIManager> opponentPlayer;

    void Init(const std::string& name, engine::Color localColor);
    void OpponenetFound(const std::string& opponentName, engine::Color opponentColor);
    // After one second, not cancellable: the fade to the match scene.
    static void ChangeSceneAfterDelay();
};
