#pragma once
// The checks a generated table must pass before it ships: a player who spells
// a word must find it exactly where the level says, and the random filler must
// never spell a word a child should not meet.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ThemeContent.h"
#include "puzzle/LetterTable.h"
#include "puzzle/LevelWord.h"

namespace levelsmith {

// Straight runs in any of the eight directions that spell `word`. A
// palindrome counts twice for one placement (once from each end).
int CountOccurrences(const LetterTable& table, std::u16string_view word);

// `outer` holds `inner` read forwards or backwards. Either way a selection of
// the inner word could be made inside the outer one.
bool ContainsEitherWay(std::u16string_view outer, std::u16string_view inner);

bool IsPalindrome(std::u16string_view word);

// The first blocked word found as a straight run in any direction, unless the
// run lies wholly inside one placed word (then it is that word's own letters,
// not something the filler made up).
std::optional<std::string> FindBlockedRun(const LetterTable& table, const std::vector<LevelWord>& placed,
                                          const Blocklist& blocklist);

// Why the table may not ship, or nothing when it may: each word's cells spell
// it, each word occurs exactly once, no word holds another, no blocked run.
std::optional<std::string> RejectReason(const LetterTable& table, const std::vector<LevelWord>& words,
                                        const Blocklist& blocklist);

}  // namespace levelsmith
