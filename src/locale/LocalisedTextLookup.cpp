/*
 * Keeps one table's raw text beside the dictionary parsed from it for a single language. A
 * language change parses the raw text again; look-ups read the dictionary and reshape a copy.
 */
#include "locale/LocalisedTextLookup.h"

#include "locale/TextFormatting.h"

#include <utility>

// Members initialise in declaration order, so tableText_ must stay declared before the dictionary
// that is parsed from it.
LocalisedTextLookup::LocalisedTextLookup(std::string tableText, LangCode language, LineBreakEscapes escapes)
    : tableText_(std::move(tableText)),
      currentLanguage_(language),
      escapes_(escapes),
      currentLanguageDictionary_(ParseLocalisationTable(tableText_, language)) {}

bool LocalisedTextLookup::SetCurrentLanguage(LangCode language) {
    if (language == currentLanguage_) return false;
    // Parsed before the language is stored, so a parse that throws leaves the old language in
    // place.
    currentLanguageDictionary_ = ParseLocalisationTable(tableText_, language);
    currentLanguage_ = language;
    return true;
}

std::optional<std::string_view> LocalisedTextLookup::FindText(std::string_view key) const {
    const auto it = currentLanguageDictionary_.find(key);
    if (it == currentLanguageDictionary_.end()) return std::nullopt;
    return std::string_view(it->second);
}

std::string LocalisedTextLookup::GetLocalisedText(std::string_view key) const {
    const std::optional<std::string_view> text = FindText(key);
    if (!text) return {};
    return escapes_ == LineBreakEscapes::Expand ? ExpandLineBreaks(*text) : std::string(*text);
}

std::string LocalisedTextLookup::GetLocalisedTextForHtmlText(std::string_view key) const {
    return RemoveDoubleQuotes(GetLocalisedText(key));
}
