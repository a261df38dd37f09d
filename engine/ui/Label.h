#pragma once
// A text label: UTF-8 text in a font family at a size (canvas units), with
// colour, alignment, wrapping, a small rich-text subset and optional best fit
// (the largest size between bestFitMin and bestFitMax that fits the rectangle).
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Label : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    const std::string& font() const { return font_; }
    void SetFont(std::string family) { font_ = std::move(family); }
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    bool bold() const { return bold_; }
    void SetBold(bool v) { bold_ = v; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    bool wrap() const { return wrap_; }
    void SetWrap(bool v) { wrap_ = v; }
    bool richText() const { return richText_; }
    void SetRichText(bool v) { richText_ = v; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float v) { lineSpacing_ = v; }
    bool bestFit() const { return bestFit_; }
    void SetBestFit(bool on, int minSize = 10, int maxSize = 0);

    // Width of the longest line without wrapping; height at the current width.
    float preferredWidth() const;
    float preferredHeight() const;
    // The size actually used (best fit may shrink it).
    int usedFontSize() const;
    // The laid-out text for the current rectangle.
    const TextLayout& layout() const;

    void Populate(GraphicContext& context) const override;
    void Describe(nlohmann::json& out) const override;

private:
    TextSettings Settings(Vec2 box, int size) const;
    std::string text_;
    std::string font_ = "Quicksand";
    float fontSize_ = 40;
    bool bold_ = false;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    bool richText_ = true;
    float lineSpacing_ = 1;
    bool bestFit_ = false;
    int bestFitMin_ = 10, bestFitMax_ = 0;

    mutable std::string cachedText_;
    mutable TextSettings cachedSettings_;
    mutable TextLayout cached_;
    mutable bool cacheValid_ = false;
    mutable int usedSize_ = 0;
};

}  // namespace engine
