// The star that flies from a found letter to the counter: our own plump
// five-pointed star, gold with a lighter bevelled face inside a darker amber
// rim, a soft pale halo round the rim and a glint in its upper left.
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/RectTransform.h"
#include "engine/render/SvgLibrary.h"
#include "engine/ui/Image.h"
#include "scenes/fx/PlayFxTemplates.h"
#include "ui/animations/PopAnMoveToPositionAnimation.h"

namespace {

constexpr float kStarSize = 104;  // canvas units: a little larger than a 10-column cell's letter

// Points at radii 42 and 19 round (50, 53): low enough inside the box for the halo.
constexpr const char* kStarPath =
    "M50.0 11.0 L61.2 37.6 L89.9 40.0 L68.1 58.9 L74.7 87.0 L50.0 72.0 L25.3 87.0 L31.9 58.9 L10.1 40.0 L38.8 37.6 Z";
// The same star at 0.6 of the size, a little higher: the lit face of the bevel.
constexpr const char* kFacePath =
    "M50.0 25.5 L56.8 41.2 L73.8 42.8 L60.9 54.1 L64.7 70.7 L50.0 62.0 L35.3 70.7 L39.1 54.1 L26.2 42.8 L43.2 41.2 Z";

// Flat layers only (the sprite rasteriser draws plain fills and strokes
// best): two faint wide strokes for the soft halo, the amber rim, the gold
// body, its lighter face and a glint.
std::string StarDocument() {
    const std::string star = kStarPath;
    return R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
<path d=")svg" + star + R"svg(" fill="none" stroke="#fff1a8" stroke-opacity="0.35" stroke-width="18" stroke-linejoin="round"/>
<path d=")svg" + star + R"svg(" fill="none" stroke="#ffe27a" stroke-opacity="0.55" stroke-width="11" stroke-linejoin="round"/>
<path d=")svg" + star + R"svg(" fill="#ffc21f" stroke="#e88a06" stroke-width="6" stroke-linejoin="round"/>
<path d=")svg" + std::string(kFacePath) + R"svg(" fill="#ffdf5e" stroke="#ffdf5e" stroke-width="5" stroke-linejoin="round"/>
<path d="M37 41 C40 36 45 33 49 32 C47 37 44 42 42 46 C39.5 45 38 43.5 37 41 Z" fill="#ffffff" fill-opacity="0.85"/>
</svg>)svg";
}

void BuildFlyingStar(engine::GameObject& root) {
    engine::RectTransform& t = root.transform();
    t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t.SetPivot({0.5f, 0.5f});
    t.SetSizeDelta({kStarSize, kStarSize});
    engine::Image& image = root.AddComponent<engine::Image>();
    image.SetSprite(engine::Sprite::FromFile(PlayFx::kStarSprite));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    root.AddComponent<PopAnMoveToPositionAnimation>();
}

}  // namespace

void RegisterFlyingStarTemplate() {
    engine::Svg::Register(PlayFx::kStarSprite, StarDocument());
    engine::Prefabs::Register(PlayFx::kFlyingStar, BuildFlyingStar);
}
