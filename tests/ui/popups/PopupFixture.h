/*
 * Gives the popup tests a base class that rebuilds the process-wide engine state around each test.
 * Set-up resets the engine, registers templates and scenes, loads a scene with a canvas and then
 * subscribes to the popup events. A test opens and closes popups through the manager, moves time
 * on by frames or seconds, and reads what the handlers recorded. Tear-down unsubscribes before it
 * resets the engine again, so nothing raised by the clean-up reaches the records.
 */
#pragma once
// A headless 1080 x 1920 screen with a scene whose interface root is "Canvas",
// the popup templates registered, a few test templates, and counters on every
// popup notification.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "engine/app/Application.h"
#include "engine/app/EngineSystems.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/events/Event.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "scenes/popups/PopupTemplates.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupEvents.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupName.h"
#include "support/HeadlessScreen.h"

namespace popuptest {

// The simplest popup a template can carry.
class PlainPopup final : public Popup {};

// Test templates: a plain popup sized like a card, and one without any popup component.
inline constexpr const char* kPlain = "PlainPopup";
// A template that can be built but carries no popup, for the case where a name resolves to the
// wrong kind of object.
inline constexpr const char* kNoPopup = "NoPopupHere";
// The same, as the popup manager takes them.
inline constexpr PopupName kPlainPopup{kPlain};
inline constexpr PopupName kNoPopupPopup{kNoPopup};

// The manager is given bare names while templates are registered with "Popup/" in front, so the
// prefix is added here and not in the constants.
inline void RegisterTestTemplates() {
    engine::Prefabs::Register(std::string("Popup/") + kPlain, [](engine::GameObject& root) {
        root.transform().SetSizeDelta({800, 600});
        root.AddComponent<PlainPopup>();
    });
    engine::Prefabs::Register(std::string("Popup/") + kNoPopup, [](engine::GameObject& root) {
        root.transform().SetSizeDelta({800, 600});
    });
}

// Builds a scene with a "Canvas" root (or none).
inline void BuildCanvasScene(engine::Scene& scene) {
    // The name matters: Panel() looks for "Canvas/PopupPanel" below this root.
    engine::GameObject& root = scene.CreateObject("Canvas");
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::CanvasScaler>();
}

// Tests derive from this or use it directly. The engine objects behind the helpers are singletons,
// so state has to be cleared here and does not go away with the fixture.
class PopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset before use as well as after, so a test does not depend on what ran earlier in the
        // same process.
        Reset();
        engine::Preferences::Shared().DeleteAll();
        engine::AudioDevice::Instance().Open({.mute = true});
        RegisterPopupTemplates();
        RegisterTestTemplates();
        Scenes().Register("PopupScene", BuildCanvasScene);
        Scenes().Register("OtherScene", BuildCanvasScene);
        Scenes().Register("NoCanvasScene", [](engine::Scene& scene) { scene.CreateObject("Interface"); });
        // Loads at once and not in a later frame, so the test body starts with the canvas in
        // place. The scene has to be registered first.
        Scenes().LoadSceneNow("PopupScene");

        // Subscribed last, so that nothing raised during set-up is recorded.
        events.Add(PopupEvents::OnClosePopupEvent, [this](Popup&, bool destroy) { closeRequests.push_back(destroy); });
        events.Add(PopupEvents::OnConfirmTappedPopupEvent, [this](Popup& p) { confirmed.push_back(&p); });
        events.Add(PopupEvents::OnUndoTappedPopupEvent, [this](Popup& p) { undone.push_back(&p); });
        events.Add(PopupEvents::OnAllPopuRemovedFromStack, [this] { ++allRemoved; });
    }
    void TearDown() override {
        // The handlers capture this fixture, so they must be gone before it is destroyed.
        events.Clear();
        Reset();
        engine::AudioDevice::Instance().Close();
        engine::AudioDevice::Instance().StopAll();
        engine::AudioClip::ReleaseAll();
        engine::Preferences::Shared().DeleteAll();
        engine::Display::Reset();
    }

    static void Reset() { testsupport::ResetHeadlessScreen(); }

    static engine::SceneManager& Scenes() { return engine::SceneManager::Instance(); }
    static PopupManager& Manager() { return PopupManager::Instance(); }
    static void Frame() { engine::Application::Instance().Step(engine::Application::kFixedStep); }
    static void Frames(int n) { engine::Application::Instance().StepFrames(n); }
    static void Seconds(double s) { engine::Application::Instance().StepSeconds(s); }

    // Looks the panel up afresh on each call, as a scene change replaces it. The result can be
    // null, which PanelShown counts as hidden, but a scene must be active.
    static engine::GameObject* Panel() { return engine::SceneManager::Instance().ActiveScene()->FindByPath("Canvas/PopupPanel"); }
    static bool PanelShown() { return Panel() && Panel()->activeSelf(); }

    // Effect players sounding `resource` ("PopupOpen") right now.
    static int Sounding(const std::string& resource) {
        // Sources are matched by comparing clips, which relies on loading the same path twice
        // giving equal clips.
        const auto clip = engine::AudioClip::Load("SFX/" + resource);
        int n = 0;
        // An effect player may have been destroyed since it was listed, so each reference is
        // checked before use.
        for (const auto& ref : SoundManager::Instance().SfxAudioSources())
            if (const engine::AudioSource* source = ref.Get(); source && source->isPlaying() && source->clip() == clip) ++n;
        return n;
    }

    // Without an animation the popup is at its final place at once, which suits tests that are not
    // about motion.
    Popup* OpenPlain(Animation animation = Animation::None, float duration = 0.7f) {
        return Manager().OpenPopup(kPlainPopup, {.animation = animation, .duration = duration});
    }

    engine::Subscriptions events;
    // One entry per close request, holding its destroy flag, so both the number and the kind of
    // requests can be checked.
    std::vector<bool> closeRequests;
    // Kept to compare identities. A popup may be destroyed after it was recorded, so these
    // pointers should not be followed without knowing that it still lives.
    std::vector<Popup*> confirmed;
    std::vector<Popup*> undone;
    // A count and not a flag, so that a close that finishes twice shows up as 2.
    int allRemoved = 0;
};

}  // namespace popuptest
