#pragma once
// Small text operations around localised texts: the authored "\n" escape, the
// quote-free form for rich-text labels, and the "{name}" placeholders that the
// code showing a text fills in after the look-up.
#include <string>
#include <string_view>
#include <vector>

// Every backslash-n pair becomes a line break.
std::string ExpandLineBreaks(std::string_view text);

// The text without any double-quote character.
std::string RemoveDoubleQuotes(std::string_view text);

// Every occurrence of `placeholder` (for example "{coin}") replaced by `value`.
std::string ReplacePlaceholder(std::string_view text, std::string_view placeholder, std::string_view value);

// The placeholders of a text in reading order, braces included ("{coin}", "{0}"):
// a "{", one or more letters, digits or underscores, and a "}".
std::vector<std::string> FindPlaceholders(std::string_view text);
