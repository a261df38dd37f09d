// The faces that fly over the table: the help face that goes from the light
// bulb to a hinted letter, and the surprised face that takes a found hidden
// word to its icon. Colour emoji on a soft white disc.
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "scenes/fx/PlayFxTemplates.h"
#include "ui/animations/MoveToPositionAnimation.h"
#include "ui/animations/PopAnMoveToPositionAnimation.h"

namespace {

constexpr float kFaceSize = 112;  // canvas units: about a 6-column cell's letter
constexpr engine::Color kGlow{1.0f, 1.0f, 1.0f, 0.75f};

void BuildFace(engine::GameObject& root, const char* emoji) {
    engine::RectTransform& t = root.transform();
    t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t.SetPivot({0.5f, 0.5f});
    t.SetSizeDelta({kFaceSize, kFaceSize});
    engine::Image& disc = root.AddComponent<engine::Image>();
    disc.SetSprite(engine::Sprite::Circle());
    disc.SetColor(kGlow);
    disc.SetRaycastTarget(false);
    engine::GameObject& face = root.AddChild("Face");
    engine::RectTransform& f = face.transform();
    f.SetAnchors({0.08f, 0.08f}, {0.92f, 0.92f});
    f.SetOffsetMin({0, 0});
    f.SetOffsetMax({0, 0});
    engine::Label& label = face.AddComponent<engine::Label>();
    label.SetText(emoji);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetWrap(false);
    label.SetRichText(false);
    label.SetBestFit(true, 12, 200);
    label.SetRaycastTarget(false);
}

void BuildHelpFace(engine::GameObject& root) {
    BuildFace(root, "\xF0\x9F\xA7\x90");  // face with monocle
    root.AddComponent<MoveToPositionAnimation>();
}

void BuildHiddenWordFace(engine::GameObject& root) {
    BuildFace(root, "\xF0\x9F\x98\xAE");  // face with open mouth
    root.AddComponent<PopAnMoveToPositionAnimation>();
}

}  // namespace

void RegisterHelpFacesTemplates() {
    engine::Prefabs::Register(PlayFx::kHelpFace, BuildHelpFace);
    engine::Prefabs::Register(PlayFx::kHiddenWordFace, BuildHiddenWordFace);
}
