/*
 * Stores a word and its display status, moving the passed string in.
 */
#include "puzzle/BlankWord.h"

#include <utility>

BlankWord::BlankWord(std::string word, WordStatus status) : word(std::move(word)), status(status) {}
