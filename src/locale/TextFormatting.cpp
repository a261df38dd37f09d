/*
 * Rewrites localised texts by copying them into new strings; expanding line breaks is an ordinary
 * placeholder replacement of backslash-n.
 */
#include "locale/TextFormatting.h"

#include <algorithm>
#include <cctype>

std::string ExpandLineBreaks(std::string_view text) {
    return ReplacePlaceholder(text, "\\n", "\n");
}

std::string RemoveDoubleQuotes(std::string_view text) {
    std::string result(text);
    std::erase(result, '"');
    return result;
}

std::string ReplacePlaceholder(std::string_view text, std::string_view placeholder, std::string_view value) {
    // An empty placeholder would match at the same position forever and the loop would not end.
    if (placeholder.empty()) return std::string(text);
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t at = text.find(placeholder); at != std::string_view::npos; at = text.find(placeholder, start)) {
        result.append(text, start, at - start);
        result.append(value);
        // The search resumes behind the match in the source text, so a placeholder inside the
        // inserted value is not replaced again.
        start = at + placeholder.size();
    }
    result.append(text, start);
    return result;
}

std::vector<std::string> FindPlaceholders(std::string_view text) {
    auto isNameChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; };
    std::vector<std::string> found;
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        std::size_t end = open + 1;
        while (end < text.size() && isNameChar(text[end])) ++end;
        // "{a{b}" yields only "{b}", since the name after the first brace ends at the second; "{}"
        // yields nothing. Repeated placeholders are kept.
        if (end > open + 1 && end < text.size() && text[end] == '}')
            found.emplace_back(text.substr(open, end - open + 1));
    }
    return found;
}
