// The star that flies from a found letter to the counter: our own plump
// five-pointed star, a warm gold gradient inside a darker amber rim, a pale
// halo round the rim and a glint in its upper left.
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/RectTransform.h"
#include "engine/render/SvgLibrary.h"
#include "engine/ui/Image.h"
#include "scenes/fx/PlayFxTemplates.h"
#include "ui/PopAnMoveToPositionAnimation.h"

namespace {

constexpr float kStarSize = 104;  // canvas units: a little larger than a 10-column cell's letter

// Points at radii 42 and 19 round (50, 53): low enough inside the box for the halo.
constexpr const char* kStarPath =
    "M50.0 11.0 L61.2 37.6 L89.9 40.0 L68.1 58.9 L74.7 87.0 L50.0 72.0 L25.3 87.0 L31.9 58.9 L10.1 40.0 L38.8 37.6 Z";

std::string StarDocument() {
    const std::string path = kStarPath;
    return R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
<defs>
<linearGradient id="gold" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#fff27a"/><stop offset="0.55" stop-color="#ffc93a"/><stop offset="1" stop-color="#ff9f1c"/>
</linearGradient>
</defs>
<path d=")svg" + path + R"svg(" fill="none" stroke="#fff4b8" stroke-opacity="0.55" stroke-width="16" stroke-linejoin="round"/>
<path d=")svg" + path + R"svg(" fill="url(#gold)" stroke="#e8890c" stroke-width="6" stroke-linejoin="round"/>
<path d="M36 42 C40 36 46 33 50 33 C47 38 44 43 42 48 C39 47 37 45 36 42 Z" fill="#ffffff" fill-opacity="0.75"/>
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
