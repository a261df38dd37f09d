#pragma once
// The texts of one table in the current language, as the two table managers
// use them. Pure logic: the table text comes in as a string, so the component
// that owns the resource, the preference and the language-changed event can sit
// on top of it.
//
// The game's table turns "\n" into line breaks; the standard-popup table hands
// its texts back as stored. A key missing from the table yields an empty text.
#include "locale/LangCode.h"
#include "locale/LocalisationTable.h"

#include <optional>
#include <string>
#include <string_view>

enum class LineBreakEscapes { Expand, Keep };

class LocalisedTextLookup {
public:
    LocalisedTextLookup(std::string tableText, LangCode language, LineBreakEscapes escapes);

    LangCode CurrentLanguage() const { return currentLanguage_; }

    // Re-parses the table for a different language. Returns false (and does
    // nothing) when the language is already current, so the caller raises its
    // language-changed event only on a real change.
    bool SetCurrentLanguage(LangCode language);

    // The text as stored in the table for the current language, if the key is there.
    std::optional<std::string_view> FindText(std::string_view key) const;

    // The text for a plain text element; "" for a missing key.
    std::string GetLocalisedText(std::string_view key) const;

    // The same without double quotes, for rich-text labels; "" for a missing key.
    std::string GetLocalisedTextForHtmlText(std::string_view key) const;

    const LanguageDictionary& CurrentLanguageDictionary() const { return currentLanguageDictionary_; }
    // The whole table as loaded, for parsing it in another language.
    const std::string& TableText() const { return tableText_; }

private:
    std::string tableText_;
    LangCode currentLanguage_;
    LineBreakEscapes escapes_;
    LanguageDictionary currentLanguageDictionary_;
};
