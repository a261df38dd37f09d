/*
 * Builds a player's box in which each measure is a fraction of the height passed in, so one layout
 * serves different sizes. Layers go in from back to front: shadow, tinted face, name, then the
 * optional star counter. The returned component holds the name label and the face image.
 */
#include "scenes/popups/MatchLook.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "match/MatchMakingPopuPlayerUIManager.h"
#include "scenes/popups/PopupLook.h"

namespace matchlook {

using namespace popuplook;

MatchMakingPopuPlayerUIManager& PlayerBox(engine::GameObject& box, float height, bool withStars) {
    // The shadow takes its size from the box's size delta, so the caller must set that before
    // calling.
    SoftShadow(box, box.transform().sizeDelta(), height * 0.5f, 0.6f);
    engine::GameObject& face = box.AddChild("Face");
    Fill(face);
    engine::Image& tint = Rounded(face, kCard, height * 0.5f);
    tint.SetRaycastTarget(false);

    engine::GameObject& nameObject = box.AddChild("Name");
    engine::RectTransform& t = nameObject.transform();
    t.SetAnchors({0, 0}, {1, 1});
    t.SetOffsetMin({height * 0.4f, 0});
    // At height 100 the name stops 190 short of the right edge when there are stars: the counter
    // takes 170 plus its 12 margin, leaving a gap of 8.
    t.SetOffsetMax({withStars ? -height * 1.9f : -height * 0.4f, 0});
    engine::Label& name = Text(nameObject, "", height * 0.36f, kInk,
                               withStars ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleCenter, true);
    // Keeps markup typed into a player's name from being interpreted as formatting.
    name.SetRichText(false);
    name.SetWrap(false);
    name.SetBestFit(true, height * 0.2f, height * 0.36f);

    if (withStars) {
        const float pill = height * 0.78f;
        engine::GameObject& stars = Pinned(box, "Stars", {1, 0.5f}, {-height * 0.12f, 0}, {height * 1.7f, pill});
        Rounded(stars, kCard, pill * 0.5f).SetRaycastTarget(false);
        engine::GameObject& icon = Pinned(stars, "Icon", {0, 0.5f}, {pill * 0.12f, 0}, {pill * 0.72f, pill * 0.72f});
        engine::Image& star = icon.AddComponent<engine::Image>();
        star.SetSprite(engine::Sprite::Star());
        star.SetColor({1.0f, 0.74f, 0.20f, 1});
        star.SetRaycastTarget(false);
        engine::GameObject& count = stars.AddChild("Label");
        engine::RectTransform& c = count.transform();
        c.SetAnchors({0, 0}, {1, 1});
        // For a pill of 78 the icon ends at 65.5 and the count starts at 66.3, so the two don't
        // overlap.
        c.SetOffsetMin({pill * 0.85f, 0});
        c.SetOffsetMax({-pill * 0.2f, 0});
        engine::Label& number = Text(count, "0", height * 0.38f, kInk, engine::TextAnchor::MiddleCenter, true);
        number.SetWrap(false);
    }

    auto& ui = box.AddComponent<MatchMakingPopuPlayerUIManager>();
    ui.playerLabel = &name;
    ui.playerColorImage = &tint;
    return ui;
}

}  // namespace matchlook
