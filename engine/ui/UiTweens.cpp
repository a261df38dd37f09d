#include "engine/ui/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine::Tweens {

// The lambdas capture the component itself: the tween checks its life before
// every call, so they never touch a destroyed one.

Tween ColorTo(Graphic& graphic, Color end, float duration) {
    Graphic* g = &graphic;
    return To(g, [g] { return g->color(); }, [g](Color c) { g->SetColor(c); }, end, duration);
}

Tween Fade(Graphic& graphic, float alpha, float duration) {
    Graphic* g = &graphic;
    return To(
        g, [g] { return g->color().a; }, [g](float a) { g->SetColor(g->color().WithAlpha(a)); }, alpha, duration);
}

Tween Fade(CanvasGroup& group, float alpha, float duration) {
    CanvasGroup* g = &group;
    return To(g, [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, alpha, duration);
}

Tween FillAmount(Image& image, float amount, float duration) {
    Image* i = &image;
    return To(i, [i] { return i->fillAmount(); }, [i](float f) { i->SetFillAmount(f); }, amount, duration);
}

}  // namespace engine::Tweens
