#pragma once
// The popup framework's texts by key from the standard-popup table, in the
// current language; every popup asks through this one function.
#include <string>
#include <string_view>

// The text for `key` ("" for a key missing from the table).
std::string PopupLocalisedText(std::string_view key);
