#pragma once
// The languages the game ships texts for. The value names double as the
// header texts that pick a column of a text table.
#include <cstdint>
#include <optional>
#include <string_view>

enum class LangCode : std::int32_t { IT = 0, EN = 1 };

// "IT" or "EN"; anything outside the enumeration gives "".
std::string_view LangCodeName(LangCode language);

// The language whose name is exactly `name`, if any.
std::optional<LangCode> ParseLangCode(std::string_view name);
