// "Popup/PopupSettings": a card with the music, sound-effect and vibration
// switches, then the privacy, quit and clear-data buttons, and a close cross.
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "locale/PopupLocalisationKeys.h"
#include "scenes/popups/PopupLook.h"
#include "scenes/popups/PopupTemplates.h"
#include "ui/popups/PopupManagerCanvasHelper.h"
#include "ui/popups/PopupSettings.h"
#include "ui/popups/PopupTexts.h"
#include "ui/widgets/SwitchButton.h"

using namespace popuplook;
namespace keys = PopupLocalisationKeys;

namespace {

constexpr float kRowHeight = 130;
constexpr engine::Vec2 kTrack{170, 92};
// (92 - 72) / 2 leaves 10 above and below the knob, the same 10 by which the knobs are set in from
// the ends of the track. Change the track height, the knob and those offsets together.
constexpr float kKnob = 72;

// A row: the setting's name on the left, its switch on the right. The switch
// object carries the tag the popup tells the switches apart by.
SwitchButton& SwitchRow(engine::GameObject& card, const std::string& rowName, float top, const char* captionKey,
                        const char* tag, const std::string& glyph) {
    engine::GameObject& row = FromTop(card, rowName, top, {780, kRowHeight});
    Rounded(row, kSoft, 36);
    engine::GameObject& icon = Pinned(row, "Icon", {0, 0.5f}, {40, 0}, {70, 70});
    Text(icon, glyph, 46, kAccent, engine::TextAnchor::MiddleCenter, false);
    engine::GameObject& caption = Pinned(row, "Caption", {0, 0.5f}, {140, 0}, {380, 90});
    Text(caption, PopupLocalisedText(captionKey), 44, kInk, engine::TextAnchor::MiddleLeft, true).SetBestFit(true, 30, 44);

    // The tag is used as the object's name, so this name is not free to change: it has to stay the
    // PopupSettings value passed in.
    engine::GameObject& object = Pinned(row, tag, {1, 0.5f}, {-40, 0}, kTrack);
    // Half the track's height, 46, as the radius turns both ends into full half circles.
    engine::Image& track = Rounded(object, SwitchButton::kOffColor, kTrack.y / 2);
    track.SetRaycastTarget(true);
    // Both knobs are made, one at each end, and neither is hidden here. SwitchButton is handed the
    // two objects so that it can show the one for its state.
    engine::GameObject& on = Pinned(object, "KnobOn", {1, 0.5f}, {-10, 0}, {kKnob, kKnob});
    Disc(on, engine::Color::White());
    engine::GameObject& off = Pinned(object, "KnobOff", {0, 0.5f}, {10, 0}, {kKnob, kKnob});
    Disc(off, engine::Color::White());
    auto& button = object.AddComponent<engine::Button>();
    auto& switchButton = object.AddComponent<SwitchButton>();
    // These fields are filled after AddComponent returns, so SwitchButton cannot count on them in
    // its constructor.
    switchButton.imageBackgrund = &track;
    switchButton.imageStatusOn = &on;
    switchButton.imageStatusOff = &off;
    switchButton.button = &button;
    return switchButton;
}

// The caption is looked up from its key once, during the build, and passed to the pill as finished
// text; no component is added here to translate it again.
engine::Button& WideButton(engine::GameObject& card, const std::string& name, float bottom, const char* key,
                           engine::Color face, engine::Color lip, engine::Color text) {
    PillButton pill = Pill(FromBottom(card, name, bottom, {640, 120}), PopupLocalisedText(key), face, lip, text);
    pill.caption.SetBestFit(true, 30, 46);
    // The pill is a local, but its button member refers to the component in the object tree, so
    // the returned reference outlives it.
    return pill.button;
}

void BuildPopupSettings(engine::GameObject& root) {
    Fill(root);
    auto& popup = root.AddComponent<PopupSettings>();
    root.AddComponent<PopupManagerCanvasHelper>();
    engine::GameObject& safeArea = root.AddChild(PopupManagerCanvasHelper::kSafeAreaName);
    Fill(safeArea);

    engine::GameObject& card = Card(safeArea, {900, 1240});
    Badge(card, "\uF013");  // cog
    Text(FromTop(card, "Title", 122, {780, 96}), PopupLocalisedText(keys::POPUP_SETTINGS_TITLE), 60, kInk,
         engine::TextAnchor::MiddleCenter, true)
        .SetBestFit(true, 36, 60);

    // Rows step by kRowHeight + 30 = 160, which puts their tops at 250, 410 and 570; the last one
    // ends at 700.
    popup.switchMusic = &SwitchRow(card, "MusicRow", 250, keys::POPUP_SETTINGS_MUSIC, PopupSettings::switchMusicTag, "\uF001");
    popup.switchSoundsEffects =
        &SwitchRow(card, "SoundRow", 250 + kRowHeight + 30, keys::POPUP_SETTINGS_SOUND, PopupSettings::switchSoundTag, "\uF028");
    popup.switchViration = &SwitchRow(card, "VibrationRow", 250 + 2 * (kRowHeight + 30), keys::POPUP_SETTINGS_VIBRATION,
                                      PopupSettings::switchVibration, "\uF10B");

    // These are measured from the bottom of the card, 155 apart and 120 high, so 35 stays free
    // between them. The top edge of the privacy button is at 1240 - 370 - 120 = 750, 50 below the
    // last row; a fourth row would need a taller card.
    popup.buttonPrivacy = &WideButton(card, "ButtonPrivacy", 370, keys::POPUP_SETTINGS_PRIVACY, kSoft, kSoftLip, kAccent);
    popup.buttonClearData =
        &WideButton(card, "ButtonClearData", 215, keys::POPUP_SETTINGS_CLEAR_DATA, kSoft, kSoftLip, kAccent);
    popup.buttonQuit = &WideButton(card, "ButtonQuit", 60, keys::POPUP_SETTINGS_QUIT, kAccent, kAccentLip,
                                   engine::Color::White());
    popup.buttonClose = &CloseCross(card);
}

}  // namespace

void RegisterPopupSettingsTemplate() { engine::Prefabs::Register("Popup/PopupSettings", BuildPopupSettings); }
