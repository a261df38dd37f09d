#pragma once
// Flies the stars gained on a played day from its cell into the gift bar,
// one every 0.3 s; each landing counts one star of the month.
//
// Only over the played day's own month: navigating elsewhere first sends no
// stars from another month's cell, and a new grid calls back the stars
// still in the air. A star counts when it lands and is then no longer
// owed, so whatever happens in between, every gained star lands once.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace engine {
class GameObject;
}
class CalendarGamePlayData;
class Month;
class MontViewManager;

class StarUnlockedAnimationManager : public engine::Component {
public:
    static constexpr float kSecondsBetweenStars = 0.3f;

    // The template (Prefabs) of a flying star (carries PopAnMoveToPositionAnimation).
    std::string starTemplate;
    engine::Ref<engine::GameObject> startPositionTest;
    engine::Ref<engine::GameObject> starAnimationEndPosition;
    engine::Ref<MontViewManager> monthView;

    void ViewDidAppear();
    int StarsInFlight() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Launch(int index);
    void Landed();
    void CallBackStars();

    CalendarGamePlayData* _calGameplayData = nullptr;
    Month* _month = nullptr;
    std::vector<engine::Ref<engine::GameObject>> flying_;
    engine::Subscriptions subscriptions_;
};
