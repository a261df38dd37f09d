#pragma once
// What the two text-table managers share: a process-wide instance holding one
// table resource, loaded when the instance is made, and static look-ups that
// reach it. A manager names its resource and how it reads "\n"
// (kTableResource, kLineBreaks) and keeps its table in the language it should
// read (ReadingTable); everything else about languages is its own.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Singleton.h"
#include "locale/CurrentLanguage.h"
#include "locale/LangCode.h"
#include "locale/LoadedTextTable.h"

// The dump of a table manager: its language and how many texts it holds;
// nothing without a language to show.
void DescribeTextTable(nlohmann::json& out, std::optional<LangCode> language, const std::optional<LoadedTextTable>& table);

// False, logged as "<service>: unknown language N ignored", for a value
// outside the enumeration.
bool IsKnownLanguage(LangCode language, const std::string& service);

template <class Manager>
class TextTableManager : public engine::Singleton<Manager> {
public:
    // Loads the table and builds the texts of the game's current language.
    void Initialise() {
        currentLanguageDictionary.emplace(Manager::kTableResource, ::CurrentLanguage::Get(), Manager::kLineBreaks);
        OnTableLoaded();
    }

    // The table parsed for `language`, whatever the current language is.
    static LanguageDictionary GetLanguageDictionary(LangCode language) { return Table().DictionaryFor(language); }
    static const LanguageDictionary& CurrentLanguageDictionary() { return Table().CurrentDictionary(); }

    // The text for `key`; "" when missing (logged once per key and language).
    static std::string GetLocalisedText(std::string_view key) { return Table().Text(key); }
    // The same without double quotes, for rich-text labels.
    static std::string GetLocalisedTextForHtmlText(std::string_view key) { return Table().HtmlText(key); }

    void Describe(nlohmann::json& out) const override {
        DescribeTextTable(out, DescribedLanguage(), currentLanguageDictionary);
    }

protected:
    // The instance's table, in the language it should read now.
    static LoadedTextTable& Table() { return static_cast<TextTableManager&>(Manager::Instance()).ReadingTable(); }

    virtual LoadedTextTable& ReadingTable() { return *currentLanguageDictionary; }
    // Runs after every (re)load of the table.
    virtual void OnTableLoaded() {}
    // The language the dump shows; none shows nothing.
    virtual std::optional<LangCode> DescribedLanguage() const = 0;

    void InitialiseInstance() override {
        if (!currentLanguageDictionary) Initialise();
    }

    std::optional<LoadedTextTable> currentLanguageDictionary;
};
