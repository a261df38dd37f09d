#pragma once
// The popup framework's texts by key from the standard-popup table, in the
// current language. Stands in for the popup localisation manager until it
// lands; every popup asks through this one function, so only its body moves.
#include <string>
#include <string_view>

// The text for `key` ("" for a key missing from the table).
std::string PopupLocalisedText(std::string_view key);
