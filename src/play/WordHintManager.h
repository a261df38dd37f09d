#pragma once
// One entry of the word list. Shows a listed word (a partly hidden one as
// its first letter and one "*" per further letter); once found it pops, and
// then shows the whole word in the found colour with a line through it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine
class LevelWord;

class WordHintManager : public engine::Component {
public:
    static constexpr float kPopScale = 1.2f;
    static constexpr float kPopHalf = 0.25f;  // out, then back: 0.5 s in all

    engine::Color wordFoundColor{0.55f, 0.53f, 0.65f, 1};
    engine::Ref<engine::GameObject> diagonalLine;  // the strike-through line
    engine::Ref<engine::Label> wordLabel;

    void Init(const LevelWord& word);
    // Plays the found animation; at its end the word shows as found.
    void WordFound();

    const std::string& word() const { return word_; }
    bool found() const { return found_; }

    // The text a listed word shows before it is found.
    static std::string MaskedText(const LevelWord& word);

protected:
    void Start() override;  // the line is hidden until found

private:
    void ShowFound();

    std::string word_;
    bool found_ = false;
    engine::Tween pop_;
};
