// "Popup/PopupPushN", "Popup/PopupRating", "Popup/PrivacyPopup" and
// "Popup/PopupAppTracking": the short service popups, one card each.
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "locale/PopupLocalisationKeys.h"
#include "scenes/popups/PopupTemplates.h"
#include "scenes/popups/ServicePopupLook.h"
#include "prompts/PopupAppTracking.h"
#include "prompts/PopupNotifcationsBehaviour.h"
#include "prompts/PopupPrivacy.h"
#include "prompts/PopupRatingBehaviour.h"
#include "ui/popups/PopupTexts.h"

using namespace popuplook;
namespace keys = PopupLocalisationKeys;

namespace {

// The popup component is added before the card is built, and its pointers are filled afterwards.
// The local ServiceCard holds only references and a pointer to parts of the tree, so the stored
// addresses do not depend on it. The undo member is already a pointer and is copied without taking
// an address.
void BuildPopupPushN(engine::GameObject& root) {
    auto& popup = root.AddComponent<PopupNotifcationsBehaviour>();
    ServiceCard card = BuildServiceCard(root, "\uF0F3", keys::POPUP_NOTIFICATIONS_TITLE, keys::POPUP_NOTIFICATIONS_DESC,
                                        keys::POPUP_NOTIFICATIONS_CONFIRM, keys::POPUP_NOTIFICATIONS_UNDO);
    popup.buttonConfirm = &card.confirm;
    popup.buttonUndo = card.undo;
}

void BuildPopupRating(engine::GameObject& root) {
    auto& popup = root.AddComponent<PopupRatingBehaviour>();
    ServiceCard card = BuildServiceCard(root, "\uF005", keys::POPUP_RATING_TITLE, keys::POPUP_RATING_DESC,
                                        keys::POPUP_RATING_CONFIRM, keys::POPUP_RATING_UNDO);
    popup.buttonConfirm = &card.confirm;
    popup.buttonUndo = card.undo;
}

void BuildPrivacyPopup(engine::GameObject& root) {
    auto& popup = root.AddComponent<PopupPrivacy>();
    // The card is 820 high with 340 reserved, so the text is 820 - 232 - 340 = 248 high. The
    // link's box reaches from 230 to 320 above the bottom, which leaves 20 between it and the
    // text.
    ServiceCard card =
        BuildServiceCard(root, "\uF132", keys::POPUP_PRIVACY_TITLE, keys::POPUP_PRIVACY_DESC, keys::CONFIRM, "", 820, 340);
    // The link sits between the text and the button, underlined in the accent colour.
    engine::GameObject& link = FromBottom(card.card, "PrivacyLink", 230, {600, 90});
    engine::Label& caption = Text(link, PopupLocalisedText(keys::POPUP_PRIVACY_LINK), 44, kAccent,
                                  engine::TextAnchor::MiddleCenter, true);
    // The link has no image behind it, so the label itself must catch the touch for the Button
    // added to the same object below.
    caption.SetRaycastTarget(true);
    engine::GameObject& underline = FromBottom(link, "Underline", 6, {360, 5});
    Rounded(underline, kAccent, 2);
    popup.buttonConfirm = &card.confirm;
    popup.buttonLink = &link.AddComponent<engine::Button>();
}

// The empty undo key gives a card with confirm alone and a null undo, so there is no second button
// to wire.
void BuildPopupAppTracking(engine::GameObject& root) {
    auto& popup = root.AddComponent<PopupAppTracking>();
    ServiceCard card = BuildServiceCard(root, "\uF06E", keys::POPUP_APP_TRACKING_TITLE, keys::POPUP_APP_TRACKING_DESC,
                                        keys::CONFIRM, "");
    popup.buttonConfirm = &card.confirm;
}

}  // namespace

void RegisterServicePopupTemplates() {
    engine::Prefabs::Register("Popup/PopupPushN", BuildPopupPushN);
    engine::Prefabs::Register("Popup/PopupRating", BuildPopupRating);
    // This name puts "Popup" last, unlike the other three, and a lookup has to spell it the same
    // way.
    engine::Prefabs::Register("Popup/PrivacyPopup", BuildPrivacyPopup);
    engine::Prefabs::Register("Popup/PopupAppTracking", BuildPopupAppTracking);
}
