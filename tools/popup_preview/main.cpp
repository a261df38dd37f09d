// Shows one popup template over a game-like screen and writes a PNG, for
// checking the popups' looks by eye:
//   popup_preview generic|single|toast|loading|victory|nomoney|prize|coinflight|wheel|wheel-spinning|wheel-prize
//                 OUT.png [WIDTHxHEIGHT]
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/app/Application.h"
#include "engine/app/Window.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "progress/GameData.h"
#include "rewards/CoinPileManager.h"
#include "rewards/GetRewardPopupManager.h"
#include "scenes/fx/CoinFlightTemplates.h"
#include "scenes/popups/PopupLook.h"
#include "scenes/popups/PopupTemplates.h"
#include "ui/popups/GamePopups.h"
#include "ui/popups/GenericSingleButton.h"
#include "ui/popups/MessageBoxPopupManager.h"
#include "ui/popups/PopupConstants.h"
#include "ui/popups/PopupGeneric.h"
#include "ui/popups/PopupManager.h"
#include "rewards/GetRewardPopupManager.h"
#include "wheel/WheelOfLuck.h"
#include "wheel/WheelRandom.h"
#include "wheelpopup/WheelOfLuckPopup.h"

namespace {

// Colours shared by the level screen and the coin card, so the grid, the word list and the title
// stay in step. kFound marks both the found row of letters and its word in the list, and kInk is
// the text colour for the rest.
constexpr engine::Color kBackdrop{0.96f, 0.95f, 0.99f, 1};
constexpr engine::Color kTile{0.89f, 0.87f, 0.98f, 1};
constexpr engine::Color kFound{1.0f, 0.58f, 0.22f, 1};
constexpr engine::Color kInk{0.17f, 0.16f, 0.29f, 1};

// Places a child by its distance from the parent's top-left corner, with y growing downwards. Both
// anchors and the pivot sit at (0, 1), so the size delta is the plain size and y is negated: the
// title at y = 24 gets the anchored position (0, -24).
engine::GameObject& At(engine::GameObject& parent, const std::string& name, float x, float y, float w, float h) {
    engine::GameObject& o = parent.AddChild(name);
    engine::RectTransform& t = o.transform();
    t.SetAnchors({0, 1}, {0, 1});
    t.SetPivot({0, 1});
    t.SetAnchoredPosition({x, -y});
    t.SetSizeDelta({w, h});
    return o;
}

// Puts the label on the given object itself, so the caller must already have sized that object,
// with At or Stretch. The text is centred in that rectangle.
engine::Label& Caption(engine::GameObject& o, const std::string& text, float size, engine::Color color) {
    auto& label = o.AddComponent<engine::Label>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetBold(true);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    return label;
}

// A level screen: a title bar, a letter grid with one found word, a word list.
void BuildBackground(engine::Scene& scene) {
    // ShowCoinFlight finds this object by the path "Canvas", so the two names must stay the same.
    engine::GameObject& root = scene.CreateObject("Canvas");
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::CanvasScaler>();
    engine::GameObject& backdrop = root.AddChild("Backdrop");
    backdrop.transform().Stretch();
    backdrop.AddComponent<engine::Image>().SetColor(kBackdrop);

    Caption(At(root, "Level", 0, 24, 1080, 90), "Level 12", 60, kInk);
    // Exactly 36 letters, one for each cell of the 6 by 6 grid. The loop bound and the divisor 6
    // depend on that length, and the first six letters must spell the found word, CASTLE.
    const char* letters = "CASTLEWORDGRIDFINDPLAYSTARMOONLIGHTS";
    for (int i = 0; i < 36; ++i) {
        const int row = i / 6, col = i % 6;
        // Cells are 136 wide on a 150 step, which leaves a gap of 14. For i = 8 the row is 1 and
        // the column 2, so the cell sits at x = 390, y = 450. The last row ends at y = 1186, above
        // the word list at 1260.
        engine::GameObject& cell = At(root, "Cell", 90 + col * 150.0f, 300 + row * 150.0f, 136, 136);
        const bool found = row == 0;
        auto& image = cell.AddComponent<engine::Image>();
        image.SetSprite(engine::Sprite::RoundedRect(28));
        image.SetColor(found ? kFound : kTile);
        engine::GameObject& letter = cell.AddChild("Letter");
        letter.transform().Stretch();
        Caption(letter, std::string(1, letters[i]), 64, found ? engine::Color::White() : kInk);
    }
    const char* words[] = {"CASTLE", "WORD", "GRID", "MOON"};
    for (int i = 0; i < 4; ++i) {
        // Two chips to a row: i = 3 lands at x = 90 + 460 = 550 and y = 1260 + 130 = 1390.
        engine::GameObject& chip = At(root, "Word", 90 + (i % 2) * 460.0f, 1260 + (i / 2) * 130.0f, 440, 104);
        auto& image = chip.AddComponent<engine::Image>();
        // The radius is half the chip's height of 104, which makes the ends fully round.
        image.SetSprite(engine::Sprite::RoundedRect(52));
        image.SetColor(engine::Color::White());
        engine::GameObject& text = chip.AddChild("Text");
        text.transform().Stretch();
        // Word 0 is CASTLE, the word coloured in the grid's top row, so it takes the same colour
        // here.
        Caption(text, words[i], 44, i == 0 ? kFound : kInk);
    }
}

// A reward card: the coin counter at its top, the pile below, the coins
// caught in flight between them.
bool ShowCoinFlight() {
    // The card hangs on the background's canvas, so the scene must be loaded before this runs.
    // Without a canvas the result is false and main reports the failure.
    engine::GameObject* canvas = engine::SceneManager::Instance().ActiveScene()->FindByPath("Canvas");
    if (!canvas) return false;
    engine::GameObject& card = popuplook::Card(*canvas, {860, 1000});
    engine::Label& title = popuplook::Text(popuplook::FromTop(card, "Title", 60, {760, 96}), "Gift!", 60, kInk,
                                           engine::TextAnchor::MiddleCenter, true);
    title.SetBestFit(true, 36, 60);
    engine::GameObject& counter = CoinFx::AddCoinCounter(card, {0, 300}, true);
    CoinPileManager& pile = CoinFx::AddCoinPile(card, counter, {0, -240});
    // The new card goes through one frame before the pile is shown, and the pile then has 0.4 s on
    // screen before its coins are collected. The flight begins at CollectCoins, so main's later
    // wait is counted from there.
    engine::Application::Instance().StepFrames(1);
    pile.Show();
    engine::Application::Instance().StepSeconds(0.4);
    return pile.CollectCoins(25);
}

// Opens the popup for one template name and fills in its sample content, but leaves it to main to
// let the opening animation play. It returns false for an unknown name, a popup that did not open,
// or one of an unexpected type.
bool Show(std::string_view what) {
    PopupManager& popups = PopupManager::Instance();
    if (what == "coinflight") return ShowCoinFlight();
    if (what == "nomoney")
        return popups.OpenPopup(GamePopups::POPUP_NO_MONEY, {.animation = Animation::RigtoToLefet, .duration = 0.7f}) !=
               nullptr;
    if (what == "prize") {
        // A dynamic_cast of null gives null, so the single check below covers both a failed open
        // and a popup of another type. The other branches that configure their popup work the same
        // way.
        auto* prize = dynamic_cast<GetRewardPopupManager*>(
            popups.OpenPopup(GamePopups::POPUP_GET_REWARD, {.animation = Animation::BottomUp, .duration = 0.7f}));
        if (!prize) return false;
        prize->SetReward(PrizeKind::Hints, 3);
        return true;
    }
    if (what == "generic") {
        auto* popup = dynamic_cast<PopupGeneric*>(
            popups.OpenPopup(PopupConstants::POPUP_GENERIC, {.animation = Animation::RigtoToLefet, .duration = 0.7f}));
        if (!popup) return false;
        popup->Configure({.tag = "PopupBackHome",
                          .title = "Leave the level?",
                          .description = "Your progress in this level is kept. You can come back whenever you like.",
                          .confirmationPopup = true,
                          .closeButtonActive = true});
        return true;
    }
    if (what == "single") {
        auto* popup = dynamic_cast<GenericSingleButton*>(popups.OpenPopup(
            PopupConstants::POPUP_GENERIC_SINGLE_BUTTON, {.animation = Animation::BottomUp, .duration = 0.7f}));
        if (!popup) return false;
        popup->Configure({.tag = "CategoryCompleted",
                          .title = "Category completed!",
                          .description = "You found every word of Animals. A new category is waiting for you.",
                          .closeButtonActive = true});
        return true;
    }
    if (what == "loading")
        return popups.OpenPopup(PopupConstants::POPUP_LOADING, {.animation = Animation::PushIn, .duration = 0.5f}) != nullptr;
    if (what == "victory")
        return popups.OpenPopup(GamePopups::POPUP_WIN, {.animation = Animation::PushIn, .duration = 0.8f}) != nullptr;
    // All three wheel names open the same popup here. The spin and the prize of the two longer
    // ones are played afterwards in main, which picks the popup up again through
    // CurrentActivePopup.
    if (what == "wheel" || what == "wheel-spinning" || what == "wheel-prize") {
        using PelmorGames::Standard_Popups::WheelOfLuck_Popup::WheelOfLuckPopup;
        auto* popup = dynamic_cast<WheelOfLuckPopup*>(
            popups.OpenPopup(GamePopups::POPUP_WHEEL_OF_LUCK, {.animation = Animation::BottomUp, .duration = 0.7f}));
        if (!popup) return false;
        popup->ConfigureTexts("", "Wheel of luck", "Spin", "Close");
        popup->Configure(6, what == "wheel" ? 6 : 4);
        return true;
    }
    if (what == "toast") return MessageBoxPopupManager::ShopPopup("You already found this word!", 2, true, 0.1f) != nullptr;
    return false;
}

}  // namespace

// Returns 2 for bad arguments, 1 when the popup or the picture fails, and 0 on success. Templates
// and scene are set up before Show, and game time is then moved on by explicit steps to the moment
// worth capturing.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: popup_preview generic|single|toast|loading|victory|nomoney|prize|coinflight|wheel|"
                     "wheel-spinning|wheel-prize OUT.png [WIDTHxHEIGHT]\n");
        return 2;
    }
    int width = 1080, height = 1920;
    // Without a third argument the && stops early and the size stays 1080 by 1920. Both numbers
    // must be read: "720x1280" passes, while "720" converts only one and is refused.
    if (argc >= 4 && std::sscanf(argv[3], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "popup_preview: size must be WIDTHxHEIGHT\n");
        return 2;
    }
    auto backend = engine::Headless::Create(width, height);
    engine::AudioDevice::Instance().Open({.mute = true});
    RegisterPopupTemplates();
    engine::SceneManager::Instance().Register("PopupPreview", BuildBackground);
    engine::SceneManager::Instance().LoadSceneNow("PopupPreview");
    engine::Application::Instance().StepFrames(1);
    // A failure ends the run before the screenshot, so no picture is written.
    if (!Show(argv[1])) {
        std::fprintf(stderr, "popup_preview: could not show %s\n", argv[1]);
        return 1;
    }
    // Past the opening slide (0.7 s); the toast is at rest after its 0.5 s slide;
    // the coins are half way, the counter counting.
    engine::Application::Instance().StepSeconds(std::string_view(argv[1]) == "coinflight" ? 0.95 : 1.0);
    if (std::string_view(argv[1]) == "wheel-spinning") {
        // Caught a second and a half into a spin, the wheel a blur of prizes.
        PelmorGames::PickerWheelUI::WheelRandom::Seed(3);
        if (auto* popup = dynamic_cast<PelmorGames::Standard_Popups::WheelOfLuck_Popup::WheelOfLuckPopup*>(
                PopupManager::Instance().CurrentActivePopup()))
            if (auto* wheel = popup->Wheel()) wheel->Spin(2);
        engine::Application::Instance().StepSeconds(1.5);
    }
    if (std::string_view(argv[1]) == "wheel-prize") {
        // A spin to the big coin prize, then the prize shown as the wheel's offer shows it.
        using PelmorGames::Standard_Popups::WheelOfLuck_Popup::WheelOfLuckPopup;
        auto* popup = dynamic_cast<WheelOfLuckPopup*>(PopupManager::Instance().CurrentActivePopup());
        if (!popup || !popup->Wheel()) return 1;
        // The callback writes into this local by reference, so it has to be declared outside the
        // lambda and filled before SetReward reads it below.
        PelmorGames::PickerWheelUI::WheelPiece won;
        popup->OnSpinEnd([&won](const PelmorGames::PickerWheelUI::WheelPiece& piece) { won = piece; });
        // The prize index and the callback are both set before Spin, so that they are in place
        // when the wheel starts.
        popup->SetPrizeIndex(6);
        popup->Spin();
        // This step has to cover the whole spin, because won keeps its default values until the
        // end callback has run.
        engine::Application::Instance().StepSeconds(5.5);
        auto* prize = dynamic_cast<GetRewardPopupManager*>(PopupManager::Instance().OpenPopup(
            GamePopups::POPUP_GET_REWARD, {.animation = Animation::BottomUp, .duration = 0.7f}));
        if (!prize) return 1;
        prize->SetReward(won.Icon.path, won.Amount);
        // Covers the 0.7 s slide and leaves half a second at rest.
        engine::Application::Instance().StepSeconds(1.2);
    }
    // The picture is taken while the scene still stands. Its result is kept so that the reset runs
    // whether or not the write succeeded.
    const bool ok = engine::ui::Screenshot(argv[2]);
    engine::SceneManager::Instance().Reset();
    return ok ? 0 : 1;
}
