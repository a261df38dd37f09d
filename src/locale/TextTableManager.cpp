/*
 * Holds the parts of the text-table managers that do not depend on the manager type: their dump
 * and the check of a language value.
 */
#include "locale/TextTableManager.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

void DescribeTextTable(nlohmann::json& out, std::optional<LangCode> language, const std::optional<LoadedTextTable>& table) {
    if (!language) return;
    out["language"] = LangCodeName(*language);
    // A language without a loaded table shows 0 texts.
    out["texts"] = table ? table->CurrentDictionary().size() : 0;
}

bool IsKnownLanguage(LangCode language, const std::string& service) {
    if (!LangCodeName(language).empty()) return true;
    engine::Log::Error(service + ": unknown language " + std::to_string(static_cast<int>(language)) + " ignored");
    return false;
}
