// "Popup/PopupVictory": a plain win card that stands in for the full win
// popup (star flights, star bar, gift box, rewarded doubles) until that one
// is built. It shows the stars the level earned and a next button that goes
// on the way the scene's play mode says (PlayMode::NextAfterWin): a classic
// level on to the next one, the arcade home after its first run and into a
// new run after that, the tutorial into the arcade, a category on to its
// next level (the full popup also handles the finished category).
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "locale/LocalisationKeys.h"
#include "locale/LocalisedTextBehaviour.h"
#include "play/PlayContextBuilder.h"
#include "play/modes/PlayMode.h"
#include "progress/GameplayData.h"
#include "scenes/popups/PopupLook.h"
#include "scenes/popups/PopupTemplates.h"
#include "settings/ConstantsPlayerPrefs.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupManagerCanvasHelper.h"

using namespace popuplook;

namespace {

constexpr engine::Color kStarGold{1.0f, 0.78f, 0.24f, 1};

}  // namespace

// The stand-in's own component (named so the scene dump reads plainly).
class PopupVictoryPlaceholder final : public Popup {
public:
    engine::Ref<engine::Label> starsLabel;
    engine::Ref<engine::Button> nextButton;
    // The level and mode of the scene the popup opened in (found there when not handed).
    std::shared_ptr<const PlayContext> playContext;

protected:
    void Awake() override {
        // The button is a child and goes first when the popup is destroyed, so
        // its event keeps the handler; the handler holds a weak handle.
        const engine::Ref<PopupVictoryPlaceholder> self(this);
        if (engine::Button* button = nextButton.Get())
            button->onClick.Subscribe([self] {
                if (PopupVictoryPlaceholder* popup = self.Get()) popup->OnNextLevelButtonPressed();
            });
    }
    void OnEnable() override {
        if (engine::Label* label = starsLabel.Get())
            label->SetText(std::to_string(ContextFor(playContext, gameObject()).level.StarsGained));
    }

private:
    void OnNextLevelButtonPressed() {
        // One transition however often it is tapped while the screen fades.
        if (engine::Button* button = nextButton.Get()) button->SetInteractable(false);
        ContextFor(playContext, gameObject()).mode->NextAfterWin();
    }
};

namespace {

void BuildPopupVictory(engine::GameObject& root) {
    Fill(root);
    auto& popup = root.AddComponent<PopupVictoryPlaceholder>();
    root.AddComponent<PopupManagerCanvasHelper>();
    engine::GameObject& safeArea = root.AddChild(PopupManagerCanvasHelper::kSafeAreaName);
    Fill(safeArea);

    engine::GameObject& card = Card(safeArea, {900, 720});
    Badge(card, "\uF091");  // trophy

    engine::GameObject& titleObject = FromTop(card, "Title", 122, {780, 96});
    engine::Label& title = Text(titleObject, "", 60, kInk, engine::TextAnchor::MiddleCenter, true);
    title.SetBestFit(true, 36, 60);
    titleObject.AddComponent<LocalisedTextBehaviour>().TextKey = LocalisationKeys::Win::WIN_POP_TITLE;

    // The stars: a gold star beside their number, on a soft pill.
    engine::GameObject& stars = FromTop(card, "Stars", 262, {420, 200});
    Rounded(stars, kSoft, 100);
    Disc(Centred(stars, "StarBack", {150, 150}), kCard).gameObject().transform().SetAnchoredPosition({-100, 0});
    engine::GameObject& starIcon = Centred(stars, "StarIcon", {120, 120});
    starIcon.transform().SetAnchoredPosition({-100, 0});
    engine::Image& star = starIcon.AddComponent<engine::Image>();
    star.SetSprite(engine::Sprite::Star());
    star.SetColor(kStarGold);
    star.SetRaycastTarget(false);
    engine::GameObject& countObject = Centred(stars, "StarsGained", {200, 140});
    countObject.transform().SetAnchoredPosition({80, 0});
    engine::Label& count = Text(countObject, "0", 88, kAccent, engine::TextAnchor::MiddleCenter, true);
    count.SetBestFit(true, 40, 88);

    engine::GameObject& nextObject = FromBottom(card, "ButtonNext", 72, {460, kButtonHeight});
    PillButton next = Pill(nextObject, "", kAccent, kAccentLip, engine::Color::White());
    next.caption.gameObject().AddComponent<LocalisedTextBehaviour>().TextKey = LocalisationKeys::Win::WIN_POP_NEXT_BUTTON;

    popup.starsLabel = &count;
    popup.nextButton = &next.button;
}

}  // namespace

void RegisterPopupVictoryTemplate() { engine::Prefabs::Register("Popup/PopupVictory", BuildPopupVictory); }
