// The face that takes a letter's place when the level is complete: a happy
// colour emoji on a soft white disc, filling its cell; each one picks its
// own face so the board laughs in many ways.
#include <array>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "scenes/fx/PlayFxTemplates.h"

namespace {

// 😀 😃 😄 😁 😆 😊 😍 🤩 🥳 😎 🤗 😋
constexpr std::array<const char*, 12> kFaces{
    "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x83", "\xF0\x9F\x98\x84", "\xF0\x9F\x98\x81",
    "\xF0\x9F\x98\x86", "\xF0\x9F\x98\x8A", "\xF0\x9F\x98\x8D", "\xF0\x9F\xA4\xA9",
    "\xF0\x9F\xA5\xB3", "\xF0\x9F\x98\x8E", "\xF0\x9F\xA4\x97", "\xF0\x9F\x98\x8B",
};
constexpr engine::Color kGlow{1.0f, 1.0f, 1.0f, 0.6f};

void Inset(engine::GameObject& object, float margin) {
    engine::RectTransform& t = object.transform();
    t.SetAnchors({margin, margin}, {1 - margin, 1 - margin});
    t.SetOffsetMin({0, 0});
    t.SetOffsetMax({0, 0});
}

void BuildCompletionFace(engine::GameObject& root) {
    root.transform().Stretch();

    engine::GameObject& glow = root.AddChild("Glow");
    Inset(glow, 0.04f);
    engine::Image& disc = glow.AddComponent<engine::Image>();
    disc.SetSprite(engine::Sprite::Circle());
    disc.SetColor(kGlow);
    disc.SetRaycastTarget(false);

    engine::GameObject& face = root.AddChild("Face");
    Inset(face, 0.1f);
    engine::Label& label = face.AddComponent<engine::Label>();
    const auto pick = engine::Random::Shared().Range(0, static_cast<int>(kFaces.size()));
    label.SetText(kFaces[static_cast<std::size_t>(pick)]);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetWrap(false);
    label.SetRichText(false);
    label.SetBestFit(true, 12, 200);
    label.SetRaycastTarget(false);
}

}  // namespace

void RegisterCompletionFaceTemplate() { engine::Prefabs::Register(PlayFx::kCompletionFace, BuildCompletionFace); }
