/*
 * Builds the test advertisement and runs it from countdown to closing. Build lays out the canvas
 * and stores the callbacks, Update counts down, and Finish pays a rewarded ad and swaps the skip
 * button for the close button. Close and Skip end in the same teardown, which reports closing once
 * and destroys the card's object. The paying callback is dropped once used or once the card
 * closes, so a reward cannot be paid twice or after a skip.
 */
#include "ads/network/TestAdCard.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace {

constexpr engine::Color kBackdrop{0.08f, 0.09f, 0.14f, 1};
constexpr engine::Color kPanel{0.99f, 0.83f, 0.25f, 1};
constexpr engine::Color kInk{0.10f, 0.10f, 0.16f, 1};
constexpr engine::Color kLight{0.95f, 0.95f, 1, 1};

// Adds a child pinned at a fractional anchor of its parent, with offset and size in units of the
// 1080 by 1920 reference layout set in Build.
engine::GameObject& Place(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 offset,
                          engine::Vec2 size) {
    engine::GameObject& object = parent.AddChild(name);
    object.transform().Pin(anchor, offset, size);
    return object;
}

engine::Label& Text(engine::GameObject& object, const std::string& text, float size, engine::Color color, bool bold) {
    auto& label = object.AddComponent<engine::Label>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetBold(bold);
    label.SetWrap(true);
    // Labels ignore touches, so a caption does not take the tap meant for the button beneath it.
    label.SetRaycastTarget(false);
    return label;
}

engine::Image& Panel(engine::GameObject& object, engine::Color color, float radius) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(engine::Sprite::RoundedRect(radius));
    image.SetColor(color);
    return image;
}

// The image is made first because the button needs it as its target graphic. It stays a touch
// target, unlike the badge and panel, whose callers switch that off.
engine::Button& PillButton(engine::GameObject& object, const std::string& caption, engine::Color face,
                           engine::Color ink) {
    engine::Image& image = Panel(object, face, 60);
    engine::GameObject& captionObject = object.AddChild("Caption");
    captionObject.transform().Stretch();
    Text(captionObject, caption, 48, ink, true);
    auto& button = object.AddComponent<engine::Button>();
    button.SetTargetGraphic(&image);
    return button;
}

}  // namespace

TestAdCard& TestAdCard::Build(engine::GameObject& root, AdFormat format, float countdownSeconds,
                              std::function<void()> earned, std::function<void()> closed) {
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(kSortingOrder);
    auto& scaler = root.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1920});
    scaler.SetMatchWidthOrHeight(0.5f);

    // The backdrop takes every touch: nothing of the game under it reacts.
    engine::GameObject& backdrop = root.AddChild("Backdrop");
    backdrop.transform().Stretch();
    backdrop.AddComponent<engine::Image>().SetColor(kBackdrop);

    const bool rewarded = format == AdFormat::Rewarded;
    engine::GameObject& badge = Place(backdrop, "Badge", {0.5f, 1}, {0, -120}, {760, 110});
    Panel(badge, kLight, 55).SetRaycastTarget(false);
    Text(badge.AddChild("Text"), "TEST ADVERTISEMENT", 50, kInk, true);
    badge.FindChild("Text")->transform().Stretch();

    engine::GameObject& panel = Place(backdrop, "Panel", {0.5f, 0.5f}, {0, 60}, {900, 900});
    Panel(panel, kPanel, 64).SetRaycastTarget(false);
    engine::GameObject& headline = Place(panel, "Headline", {0.5f, 1}, {0, -110}, {780, 200});
    Text(headline, rewarded ? "Rewarded test ad" : "Interstitial test ad", 78, kInk, true);
    engine::GameObject& body = Place(panel, "Body", {0.5f, 0.5f}, {0, 0}, {760, 260});
    Text(body,
         rewarded ? "Watch to the end to earn the reward. This ad is served by Letterloom's own test network."
                  : "A break between levels. This ad is served by Letterloom's own test network.",
         44, kInk, false);
    engine::GameObject& countdown = Place(panel, "Countdown", {0.5f, 0}, {0, 90}, {700, 160});
    engine::Label& countdownLabel = Text(countdown, "", 110, kInk, true);

    // Created before the buttons because their click handlers capture a reference to it. Its
    // fields are filled further down, before Build returns.
    auto& card = root.AddComponent<TestAdCard>();
    engine::GameObject& close = Place(backdrop, "ButtonClose", {0.5f, 0}, {0, 200}, {520, 140});
    PillButton(close, "Close", kLight, kInk).onClick.Subscribe([&card] { card.Close(); });
    // Close and skip share the same spot at the bottom, so only one of them may be active at a
    // time; Finish makes the exchange.
    close.SetActive(false);
    // An interstitial gets no skip button, so skipButton_ stays empty and Finish has to test it.
    if (rewarded) {
        engine::GameObject& skip = Place(backdrop, "ButtonSkip", {0.5f, 0}, {0, 200}, {620, 140});
        PillButton(skip, "Skip (no reward)", {0.30f, 0.31f, 0.40f, 1}, kLight).onClick.Subscribe([&card] { card.Skip(); });
        card.skipButton_ = &skip;
    }

    card.format_ = format;
    card.secondsLeft_ = countdownSeconds;
    card.earned_ = std::move(earned);
    card.onClosed_ = std::move(closed);
    card.countdown_ = &countdownLabel;
    card.closeButton_ = &close;
    card.ShowCountdown();
    // Update ignores a card whose time is already zero or less, so without this call such a card
    // would never show its close button. For a rewarded ad the earned callback then runs before
    // Build returns, so it must not rely on the returned card.
    if (countdownSeconds <= 0) card.Finish();
    return card;
}

void TestAdCard::Update() {
    // Once Finish has set the time to zero this returns early, which keeps Finish from running
    // again on later frames.
    if (closed_ || secondsLeft_ <= 0) return;
    // Uses unscaled time, so the game's time scale does not stretch or stop the countdown.
    secondsLeft_ -= engine::Time::unscaledDeltaTime();
    if (secondsLeft_ <= 0) Finish();
    // Comes after Finish so that the last update writes the closing text instead of a number.
    ShowCountdown();
}

void TestAdCard::Finish() {
    secondsLeft_ = 0;
    // An interstitial drops its earned callback without calling it.
    if (format_ == AdFormat::Rewarded && earned_) earned_();
    earned_ = nullptr;  // paid once, whatever comes after
    if (engine::GameObject* skip = skipButton_.Get()) skip->SetActive(false);
    if (engine::GameObject* close = closeButton_.Get()) close->SetActive(true);
}

void TestAdCard::ShowCountdown() {
    engine::Label* label = countdown_.Get();
    if (!label) return;
    if (secondsLeft_ > 0)
        label->SetText(std::to_string(static_cast<int>(std::ceil(secondsLeft_))));
    else
        label->SetText(format_ == AdFormat::Rewarded ? "Reward earned!" : "Thanks for watching");
}

void TestAdCard::Close() {
    // Refused while the countdown runs. Afterwards the work is left to Skip, which costs no reward
    // because Finish has already paid it.
    if (closed_ || !CanClose()) return;
    Skip();
}

void TestAdCard::Skip() {
    if (closed_) return;
    // Set before the callback, so a Close or Skip called from inside onClosed_ returns at once and
    // closing is reported a single time.
    closed_ = true;
    earned_ = nullptr;
    if (onClosed_) onClosed_();
    onClosed_ = nullptr;
    // Left to the end because the callbacks are members of the component that goes with this
    // object.
    engine::Destroy(&gameObject());
}

void TestAdCard::Describe(nlohmann::json& out) const {
    out["format"] = format_ == AdFormat::Rewarded ? "rewarded" : "interstitial";
    out["secondsLeft"] = secondsLeft_;
}
