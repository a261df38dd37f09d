#pragma once
// Parser of the comma-separated text tables ("Localisation/game-texts",
// "Localisation/standard-popup-texts"): one key per line, one column per language.
//
//   KEY,IT,EN
//   home_livello,"Livello","Level"
//
// - Lines end at a line feed; a carriage return at the end of a field is dropped.
// - The header is split at every comma; a language's column is the first header
//   field that contains its name ("IT", "EN") anywhere.
// - Entry lines are split at the commas outside double quotes, that is the commas
//   followed by an even number of double quotes up to the end of the line.
// - Each field loses its leading blanks and double quotes, then its trailing
//   carriage returns and double quotes.
// - Field 0 is the key, the field at the language's column the text. The first
//   line of a key wins; a line without the language's column is skipped, and so
//   is a line whose key is empty (blank lines).
// - Texts are stored as written: the two characters backslash and n stay as they
//   are here; the lookup decides whether they become a line break.
#include "locale/LangCode.h"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Key to text for one language. Transparent comparison: look-ups by string_view.
using LanguageDictionary = std::map<std::string, std::string, std::less<>>;

// Index of the first header field that contains the language's name, if any.
std::optional<std::size_t> FindLanguageColumn(std::string_view headerLine, LangCode language);

// Splits an entry line at the commas that lie outside double quotes. The fields
// are returned raw (see CleanTableField); a line always has at least one field.
std::vector<std::string_view> SplitTableLine(std::string_view line);

// Leading blanks and double quotes off, then trailing carriage returns and double quotes.
std::string_view CleanTableField(std::string_view field);

// Every entry of the table in one language. A header naming no language gives
// an empty dictionary (logged); duplicate keys and short lines are logged too.
LanguageDictionary ParseLocalisationTable(std::string_view tableText, LangCode language);
