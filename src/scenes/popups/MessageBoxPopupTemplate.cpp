// "Popup/MessageBoxPopup": the toast, a white pill with an icon and one line
// or two of text. Its centre is the pivot: the toast manager hangs it from
// the top edge by it, a tenth of the screen down (192 units), so at 88 tall it
// stops just under the game scene's top bar (which ends 144 down) instead of
// covering it.
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "scenes/popups/PopupLook.h"
#include "scenes/popups/PopupTemplates.h"
#include "ui/popups/GenericMessageBox.h"

using namespace popuplook;

namespace {

constexpr engine::Vec2 kToastSize{900, 88};
constexpr float kIconSize = 64;

void BuildMessageBoxPopup(engine::GameObject& root) {
    engine::RectTransform& t = root.transform();
    t.SetAnchors({0.5f, 1}, {0.5f, 1});
    t.SetPivot({0.5f, 0.5f});
    t.SetSizeDelta(kToastSize);
    root.AddComponent<GenericMessageBox>();

    SoftShadow(root, kToastSize, kToastSize.y * 0.5f, 0.9f);
    engine::GameObject& pill = root.AddChild("Background");
    Fill(pill);
    Rounded(pill, kCard, kToastSize.y * 0.5f);

    engine::GameObject& icon = pill.AddChild("Icon");
    engine::RectTransform& it = icon.transform();
    it.SetAnchors({0, 0.5f}, {0, 0.5f});
    it.SetPivot({0, 0.5f});
    it.SetAnchoredPosition({16, 0});
    it.SetSizeDelta({kIconSize, kIconSize});
    auto& picture = icon.AddComponent<engine::RawImage>();
    picture.SetTexture(InfoIcon());
    picture.SetRaycastTarget(false);

    engine::GameObject& message = pill.AddChild("Message");
    engine::RectTransform& mt = message.transform();
    mt.SetAnchors({0, 0}, {1, 1});
    mt.SetOffsetMin({16 + kIconSize + 20, 8});
    mt.SetOffsetMax({-40, -8});
    engine::Label& label = Text(message, "", 38, kInk, engine::TextAnchor::MiddleCenter, true);
    label.SetWrap(true);
    label.SetBestFit(true, 24, 38);
}

}  // namespace

void RegisterMessageBoxPopupTemplate() { engine::Prefabs::Register("Popup/MessageBoxPopup", BuildMessageBoxPopup); }
