/*
 * Builds the bar template in code: a callback that sets up a root image and a stretched white
 * child each time a bar is instantiated.
 */
#include "grid/SelectionBarTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "grid/GridDrawLayers.h"

void SelectionBarTemplate::Register() {
    // Makes repeated calls harmless, so the line drawer can call this before each bar.
    if (engine::Prefabs::Has(kName)) return;
    engine::Prefabs::Register(kName, [](engine::GameObject& bar) {
        engine::RectTransform& t = bar.transform();
        t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        t.SetPivot({0.5f, 0});
        t.SetSizeDelta({kThickness, kThickness});
        engine::Image& image = bar.AddComponent<engine::Image>();
        image.SetSprite(engine::Sprite::RoundedRect(kThickness / 2));
        image.SetRaycastTarget(false);
        image.SetDrawLayer(GridDrawLayers::kBars);

        engine::GameObject& backing = bar.AddChild(kBacking);
        // Stretched to its parent, the backing follows the bar's length and thickness without
        // being resized itself.
        backing.transform().Stretch();
        engine::Image& ground = backing.AddComponent<engine::Image>();
        ground.SetSprite(engine::Sprite::RoundedRect(kThickness / 2));
        ground.SetColor(engine::Color::White());
        ground.SetRaycastTarget(false);
        ground.SetDrawLayer(GridDrawLayers::kBarBackings);
    });
}
