/*
 * Lays out a label's text and turns the resulting runs into quads for the draw list. Drawing,
 * preferred height and the best-fit size all go through layout(), which works for the current
 * rectangle and keeps its result in mutable members. Populate then converts each run from y down
 * inside the box to local y up, and to screen corners.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/render/Fonts.h"

namespace engine {

void Label::SetBestFit(bool on, int minSize, int maxSize) {
    bestFit_ = on;
    bestFitMin_ = std::max(1, minSize);
    bestFitMax_ = maxSize;
}

TextSettings Label::Settings(Vec2 box, int size) const {
    TextSettings s;
    s.font = font_;
    s.fontSize = size;
    s.bold = bold_;
    s.richText = richText_;
    s.wrap = wrap_;
    s.lineSpacing = lineSpacing_;
    s.alignment = alignment_;
    s.box = box;
    return s;
}

// The returned reference points into the cache, so a later call with other text or another
// rectangle overwrites it.
const TextLayout& Label::layout() const {
    const Rect r = transform().rect();
    const int requested = std::max(1, static_cast<int>(std::lround(fontSize_)));
    TextSettings settings = Settings(r.Size(), requested);
    if (cacheValid_ && cachedText_ == text_ && cachedSettings_ == settings) return cached_;
    cachedText_ = text_;
    // The key holds the requested size, not the one the search finds; otherwise a shrunk label
    // would miss the cache on every call.
    cachedSettings_ = settings;
    cacheValid_ = true;
    if (!bestFit_) {
        cached_ = LayoutText(text_, settings);
        return cached_;
    }
    // Largest size that fits: binary search between the bounds.
    int lo = bestFitMin_, hi = bestFitMax_ > 0 ? bestFitMax_ : requested;
    // With a maximum below the minimum the loop never runs and the minimum is used.
    if (hi < lo) hi = lo;
    TextLayout best;
    settings.fontSize = lo;
    // Laid out untested, so there is a result even when nothing fits; such text overflows the
    // rectangle.
    best = LayoutText(text_, settings);
    while (lo < hi) {
        // Rounds up so that lo = mid makes progress: 10 and 11 give 11, while rounding down would
        // give 10 forever.
        const int mid = (lo + hi + 1) / 2;
        settings.fontSize = mid;
        TextLayout attempt = LayoutText(text_, settings);
        if (attempt.height <= r.height + 0.5f && attempt.width <= r.width + 0.5f) lo = mid, best = std::move(attempt);
        else hi = mid - 1;
    }
    cached_ = std::move(best);
    usedSize_ = lo;
    return cached_;
}

int Label::usedFontSize() const {
    if (!bestFit_) return std::max(1, static_cast<int>(std::lround(fontSize_)));
    layout();
    return usedSize_;
}

// Bypasses the cache, so each call lays the text out again, at the set font size even under best
// fit.
float Label::preferredWidth() const {
    TextSettings s = Settings({0, 0}, std::max(1, static_cast<int>(std::lround(fontSize_))));
    s.wrap = false;
    return LayoutText(text_, s).width;
}

float Label::preferredHeight() const { return layout().height; }

void Label::Populate(GraphicContext& ctx) const {
    if (text_.empty()) return;
    const Color base = DrawColor(ctx);
    if (base.a <= 0) return;
    const TextLayout& l = layout();
    const Rect r = transform().rect();
    const int size = usedFontSize();
    const Vec2 unitPx = ctx.PixelSize({1, 1});
    // Decides only whether text is visible: size 40 at 0.01 pixels per unit rounds to 0 and is
    // skipped.
    const int pixelSize = static_cast<int>(std::lround(size * unitPx.y));
    if (pixelSize < 1) return;
    // Shrunk text is its laid-out size scaled down: the same texture and font
    // size all through an animation.
    const Vec2 rasterUnitPx = ctx.RasterSize(unitPx);
    const int rasterSize = static_cast<int>(std::lround(size * rasterUnitPx.y));
    const Affine2D& m = ctx.screenFromLocal;
    // Upright text has d < 0 because local y goes up and screen y down; rotated or mirrored text
    // takes the other branch.
    const bool axisAligned = std::abs(m.b) < 1e-6f && std::abs(m.c) < 1e-6f && m.a > 0 && m.d < 0;
    FontLibrary& fonts = FontLibrary::Shared();
    for (const TextRun& run : l.runs) {
        Color color = base;
        if (run.color) color = {run.color->r * tint().r, run.color->g * tint().g, run.color->b * tint().b, base.a * run.color->a};
        if (run.emoji) color = {1, 1, 1, color.a};  // emoji keep their own colours
        TextureKey key;
        Vec2 localSize = run.size;
        if (run.emoji) {
            key.kind = TextureKind::Emoji;
        } else {
            key.kind = TextureKind::Text;
            key.name = run.font;
            key.flag = run.bold;
            key.a = rasterSize;
            const Vec2 px = fonts.Measure(run.font, run.bold, rasterSize, run.text);
            localSize = {px.x / rasterUnitPx.x, px.y / rasterUnitPx.y};
        }
        key.text = run.text;
        // r.y is the bottom edge: with y -50, height 100 and a run 20 down, the top is at 30.
        const Vec2 topLeft{r.x + run.position.x, r.y + r.height - run.position.y};
        Vec2 corners[4];
        if (axisAligned && !run.emoji) {
            // Whole pixels keep glyphs crisp.
            const Vec2 s = ctx.ToScreen(topLeft);
            const Vec2 p{std::round(s.x), std::round(s.y)};
            const Vec2 px{std::round(localSize.x * unitPx.x), std::round(localSize.y * unitPx.y)};
            corners[0] = p, corners[1] = {p.x + px.x, p.y}, corners[2] = p + px, corners[3] = {p.x, p.y + px.y};
        } else {
            ctx.Corners({topLeft.x, topLeft.y - localSize.y, localSize.x, localSize.y}, corners);
        }
        ctx.list.AddQuad(key, ctx.clip, corners, color);
    }
}

void Label::Describe(nlohmann::json& out) const {
    Graphic::Describe(out);
    out["text"] = text_;
    out["fontSize"] = fontSize_;
    if (bold_) out["bold"] = true;
}

}  // namespace engine
