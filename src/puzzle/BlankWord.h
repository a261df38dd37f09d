#pragma once
// A word for the arcade generator to place, and how it is to be shown.
#include <string>

#include "puzzle/WordStatus.h"

class BlankWord {
public:
    BlankWord() = default;
    BlankWord(std::string word, WordStatus status = WordStatus::Visibile);

    std::string word;
    WordStatus status = WordStatus::Visibile;
};
