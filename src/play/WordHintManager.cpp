/*
 * Keeps a list entry in step with its word. Init stores the full word and puts up its masked form,
 * WordFound pops the entry, and the end of that tween runs ShowFound, which unmasks it.
 */
#include "play/WordHintManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Label.h"
#include "puzzle/LetterText.h"
#include "puzzle/LevelWord.h"

std::string WordHintManager::MaskedText(const LevelWord& word) {
    if (word.Availability != WordStatus::PartiallyHidden) return word.Word;
    // Counting UTF-16 units instead of UTF-8 bytes gives an accented letter one star: "città" has
    // 5 units and shows as "c****".
    const std::u16string letters = LetterText::ToUtf16(word.Word);
    if (letters.empty()) return {};
    return LetterText::ToUtf8(letters.front()) + std::string(letters.size() - 1, '*');
}

void WordHintManager::Init(const LevelWord& word) {
    word_ = word.Word;
    if (word.Availability != WordStatus::Hidden)
        if (engine::Label* label = wordLabel.Get()) label->SetText(MaskedText(word));
    if (engine::GameObject* line = diagonalLine.Get()) line->SetActive(false);
}

void WordHintManager::Start() {
    // The found_ test keeps a late Start from hiding the line of an entry already shown as found.
    if (engine::GameObject* line = diagonalLine.Get(); line && !found_) line->SetActive(false);
}

void WordHintManager::WordFound() {
    pop_.Kill(true);
    // A repeated pop thus starts from full size, not from a scale left halfway.
    transform().SetLocalScale(engine::Vec3::One());
    pop_ = engine::Tweens::Scale(transform(), kPopScale, kPopHalf)
               .SetLoops(2, engine::LoopType::Yoyo)
               .OnComplete([this] { ShowFound(); });
    // The line is sized at once to the whole word, so it is ready when shown.
    if (engine::GameObject* line = diagonalLine.Get()) {
        engine::Label* label = wordLabel.Get();
        const std::string masked = label ? label->text() : std::string();
        // The full word is in the label only while it is measured, as the mask may differ in
        // width; without a label the line keeps its width.
        if (label) label->SetText(word_);
        const float width = label ? label->preferredWidth() : line->transform().sizeDelta().x;
        if (label) label->SetText(masked);
        line->transform().SetSizeDelta({width, line->transform().sizeDelta().y});
    }
}

void WordHintManager::ShowFound() {
    found_ = true;
    if (engine::Label* label = wordLabel.Get()) {
        label->SetText(word_);
        label->SetColor(wordFoundColor);
    }
    if (engine::GameObject* line = diagonalLine.Get()) line->SetActive(true);
}
