#include "progress/CandidateWords.h"

#include <algorithm>
#include <unordered_set>

#include "puzzle/LetterText.h"

namespace {
// An entry holding a blank, a digit or a mark would put a cell in the table
// no selection can spell as a letter, so it is passed over.
CandidatePool Filter(const std::vector<std::string>& dictionary, std::int32_t maxLength) {
    CandidatePool out;
    std::unordered_set<std::u16string> seen;
    const auto longest = static_cast<std::size_t>(std::clamp<std::int32_t>(maxLength, 0, 255));
    for (const std::string& entry : dictionary) {
        const std::u16string letters = LetterText::ToUtf16(LetterText::ToUpper(entry));
        if (letters.size() < 3 || letters.size() > longest) continue;
        if (!std::ranges::all_of(letters, [](char16_t c) { return LetterText::IsLetter(c); })) continue;
        if (!seen.insert(letters).second) continue;
        out.words.push_back(LetterText::ToUtf8(letters));
        out.letters.push_back(static_cast<std::uint8_t>(letters.size()));
    }
    return out;
}
}  // namespace

CandidateWords& CandidateWords::Shared() {
    static CandidateWords shared;
    return shared;
}

long CandidateWords::filterings() const {
    std::lock_guard lock(mutex_);
    return filterings_;
}

std::shared_ptr<const CandidatePool> CandidateWords::For(const std::vector<std::string>& dictionary, std::int32_t longest) {
    std::lock_guard lock(mutex_);
    // Compared entry by entry: a caller's vector may have been refilled in
    // place, and comparing is a small part of what filtering costs.
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->longest != longest || *it->dictionary != dictionary) continue;
        std::shared_ptr<const CandidatePool> pool = it->pool;
        std::rotate(it, it + 1, entries_.end());
        return pool;
    }
    auto pool = std::make_shared<const CandidatePool>(Filter(dictionary, longest));
    ++filterings_;
    // Several lengths of one dictionary share its copy.
    std::shared_ptr<const std::vector<std::string>> kept;
    for (const Entry& e : entries_)
        if (*e.dictionary == dictionary) kept = e.dictionary;
    if (!kept) kept = std::make_shared<const std::vector<std::string>>(dictionary);
    if (entries_.size() >= kMostKept) entries_.erase(entries_.begin());
    entries_.push_back(Entry{std::move(kept), longest, pool});
    return pool;
}
