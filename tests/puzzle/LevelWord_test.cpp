/*
 * Checks what LevelWord and BlankWord store and when two level words count as equal. LevelWord
 * upper-cases its text in the constructor, while text assigned to Word stays as given, which is
 * how a lower-case word gets into the comparison.
 */
#include "puzzle/LevelWord.h"

#include <optional>
#include <gtest/gtest.h>

#include "puzzle/BlankWord.h"

namespace {

using engine::Vec2;

TEST(LevelWord, ConstructorUpperCasesAndKeepsCellsAndAvailability) {
    const LevelWord word({{0, 0}, {0, 1}, {0, 2}, {0, 3}}, "casa", WordStatus::PartiallyHidden);
    EXPECT_EQ(word.Word, "CASA");
    // Vector comparison depends on order, so the cells must come back in the order they were
    // passed.
    EXPECT_EQ(word.CoordinatesdInGrid, (std::vector<Vec2>{{0, 0}, {0, 1}, {0, 2}, {0, 3}}));
    EXPECT_EQ(word.Availability, WordStatus::PartiallyHidden);
    EXPECT_EQ(word.LetterCount(), 4u);
}

// Cells and availability play no part: the first pair differs in both and is still equal. Case
// does count, so "cat" and "CAT" are different words.
TEST(LevelWord, EqualityIsByTextOnly) {
    struct Case {
        LevelWord a, b;
        bool equal;
    };
    // Texts set directly: stored words are not upper-cased again.
    LevelWord lower;
    lower.Word = "cat";
    const Case cases[] = {
        {LevelWord({{0, 0}, {0, 1}, {0, 2}}, "CAT", WordStatus::Visibile),
         LevelWord({{4, 4}, {3, 3}, {2, 2}}, "CAT", WordStatus::Hidden), true},
        {LevelWord({{0, 0}}, "CAT", WordStatus::Visibile), lower, false},
        {LevelWord({{0, 0}}, "CAT", WordStatus::Visibile), LevelWord({{0, 0}}, "CATS", WordStatus::Visibile), false},
        {LevelWord({}, "", WordStatus::Hidden), LevelWord(), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.a.Word << " vs " << c.b.Word;
        // Run the other way round as well, to show that the comparison is symmetric.
        EXPECT_EQ(c.b == c.a, c.equal);
    }
    // "Nothing" never equals a word.
    EXPECT_NE(std::optional<LevelWord>(), std::optional<LevelWord>(LevelWord()));
}

TEST(BlankWord, DefaultsToVisibile) {
    EXPECT_EQ(BlankWord("dog").status, WordStatus::Visibile);
    const BlankWord hidden("dog", WordStatus::Hidden);
    // Unlike LevelWord, BlankWord keeps the text in the case it was given.
    EXPECT_EQ(hidden.word, "dog");
    EXPECT_EQ(hidden.status, WordStatus::Hidden);
}

}  // namespace
