/*
 * Registers the prefab for one entry of the word list: a rounded background, a centred label and a
 * hidden line. The WordHintManager is added last, because it is given the label and line made
 * before it.
 */
#include "play/WordEntryTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "play/WordHintManager.h"

namespace {
constexpr engine::Color kPill{1, 1, 1, 0.9f};
constexpr engine::Color kInk{0.17f, 0.16f, 0.29f, 1};
constexpr engine::Color kFound{0.17f, 0.16f, 0.29f, 0.4f};  // the ink, faded
constexpr engine::Color kLine{0.42f, 0.33f, 0.86f, 0.85f};  // the accent
constexpr float kLineThickness = 6;
}  // namespace

void WordEntryTemplate::Register() {
    // Makes repeated calls harmless: the first registration stays.
    if (engine::Prefabs::Has(kName)) return;
    engine::Prefabs::Register(kName, [](engine::GameObject& entry) {
        entry.transform().SetSizeDelta(kSize);
        engine::Image& pill = entry.AddComponent<engine::Image>();
        // A radius of half the height turns both short ends into half circles.
        pill.SetSprite(engine::Sprite::RoundedRect(kSize.y / 2));
        pill.SetColor(kPill);
        pill.SetRaycastTarget(false);

        engine::GameObject& text = entry.AddChild("Label");
        text.transform().Stretch();
        engine::Label& label = text.AddComponent<engine::Label>();
        label.SetFontSize(42);
        label.SetBold(true);
        label.SetColor(kInk);
        label.SetAlignment(engine::TextAnchor::MiddleCenter);
        label.SetWrap(false);
        // The size may shrink from 42 down to 24, so a long word can fit on its single unwrapped
        // line.
        label.SetBestFit(true, 24, 42);
        label.SetRaycastTarget(false);

        engine::GameObject& line = entry.AddChild("Line");
        // Taking the height off the width removes one corner radius for each end, which leaves the
        // line as long as the pill's straight part.
        line.transform().SetSizeDelta({kSize.x - kSize.y, kLineThickness});
        engine::Image& stroke = line.AddComponent<engine::Image>();
        stroke.SetSprite(engine::Sprite::RoundedRect(kLineThickness / 2));
        stroke.SetColor(kLine);
        stroke.SetRaycastTarget(false);
        // Starts inactive, so a fresh entry does not look crossed off.
        line.SetActive(false);

        WordHintManager& hint = entry.AddComponent<WordHintManager>();
        hint.wordLabel = &label;
        hint.diagonalLine = &line;
        hint.wordFoundColor = kFound;
    });
}
