#pragma once
// One text table resource in one language, as both table managers hold it:
// the lookup over the loaded text plus a note of the keys already reported
// missing, so a missing key is logged once per language and not on every
// refresh of every label that shows it.
#include <set>
#include <string>
#include <string_view>

#include "locale/LangCode.h"
#include "locale/LocalisedTextLookup.h"

class LoadedTextTable {
public:
    // Loads the resource; a missing one is logged and gives a table without texts.
    LoadedTextTable(std::string resource, LangCode language, LineBreakEscapes escapes);

    const std::string& Resource() const { return resource_; }
    LangCode Language() const { return lookup_.CurrentLanguage(); }
    // False (nothing done) when the language is already the current one.
    bool SetLanguage(LangCode language);

    // "" for a missing key (logged once per key and language).
    std::string Text(std::string_view key) const;
    std::string HtmlText(std::string_view key) const;

    const LanguageDictionary& CurrentDictionary() const { return lookup_.CurrentLanguageDictionary(); }
    // The table parsed for any language; the current one is left alone.
    LanguageDictionary DictionaryFor(LangCode language) const;

private:
    bool Has(std::string_view key) const;

    std::string resource_;
    LocalisedTextLookup lookup_;
    mutable std::set<std::string, std::less<>> reportedMissing_;
};
