// "HomeScene", for now a placeholder: the game's name and one big "Play"
// button that fades into "GameScene". The real home screen, with its mode
// buttons, level selection and counters, replaces this file when it is built.
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progress/Constants.h"
#include "progress/HomeArcadeModeDateResetter.h"
#include "scenes/SceneLook.h"
#include "scenes/Scenes.h"
#include "scenes/popups/PopupLook.h"
#include "ui/animations/ScreenTranstion.h"
#include "ui/screen/CanvasAdjuster.h"
#include "ui/screen/CanvasHelper.h"
#include "ui/screen/PortraitColumn.h"

namespace {

using engine::TextAnchor;

constexpr float kTransitionSeconds = 0.6f;

void BuildHome(engine::Scene& scene) {
    engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>().SetReferenceResolution({1080, 1920});
    canvas.AddComponent<CanvasAdjuster>();

    engine::GameObject& background = canvas.AddChild("Background");
    background.transform().Stretch();
    auto& backdrop = background.AddComponent<engine::RawImage>();
    backdrop.SetTexture(scenelook::Backdrop());
    backdrop.SetRaycastTarget(false);
    backdrop.SetCropToFill(true);  // a portrait picture, whatever the window's shape

    engine::GameObject& safeArea = canvas.AddChild("SafeArea");
    safeArea.transform().Stretch();
    safeArea.AddComponent<PortraitColumn>();
    canvas.AddComponent<CanvasHelper>();
    canvas.AddComponent<HomeArcadeModeDateResetter>();

    // A round badge with the initial, the name and a line about the game.
    engine::GameObject& logo = scenelook::Pinned(safeArea, "Logo", {0.5f, 0.5f}, {0, 360}, {360, 360});
    popuplook::Disc(logo, popuplook::kAccent);
    engine::GameObject& glyph = logo.AddChild("Icon");
    popuplook::Fill(glyph);
    popuplook::Text(glyph, "L", 220, engine::Color::White(), TextAnchor::MiddleCenter, true);

    engine::GameObject& name = scenelook::Pinned(safeArea, "Title", {0.5f, 0.5f}, {0, 70}, {1000, 150});
    popuplook::Text(name, "Letterloom", 120, popuplook::kInk, TextAnchor::MiddleCenter, true).SetWrap(false);
    engine::GameObject& tagline = scenelook::Pinned(safeArea, "Tagline", {0.5f, 0.5f}, {0, -40}, {1000, 70});
    popuplook::Text(tagline, "Find the words hidden in the letters", 42, scenelook::kMuted, TextAnchor::MiddleCenter,
                    false)
        .SetWrap(false);

    engine::GameObject& play = scenelook::Pinned(safeArea, "PlayButton", {0.5f, 0.5f}, {0, -300}, {560, popuplook::kButtonHeight});
    popuplook::PillButton pill = popuplook::Pill(play, "Play", popuplook::kAccent, popuplook::kAccentLip,
                                                 engine::Color::White());
    pill.caption.SetFontSize(56);
    pill.caption.SetBestFit(true, 36, 56);
    pill.button.onClick.Subscribe([] { ScreenTranstion::PerformTransition(Constants::GAME_SCENE, kTransitionSeconds); });
}

}  // namespace

void RegisterHomeScene() { engine::SceneManager::Instance().Register(Constants::HOME_SCENE, BuildHome); }
