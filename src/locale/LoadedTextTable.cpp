/*
 * Loads a table's text once and answers look-ups from it in the current language. Both text
 * getters pass through Has, which logs a missing key and lets them return an empty string.
 */
#include "locale/LoadedTextTable.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/storage/Resources.h"

namespace {

std::string LoadTable(const std::string& resource) {
    if (auto text = engine::Resources::LoadText(resource)) return std::move(*text);
    engine::Log::Error("locale: the text table \"" + resource + "\" is missing; its texts will be empty");
    return {};
}

}  // namespace

// The table is loaded from resource_ because the parameter has been moved from by then; resource_
// must therefore stay declared before lookup_.
LoadedTextTable::LoadedTextTable(std::string resource, LangCode language, LineBreakEscapes escapes)
    : resource_(std::move(resource)), lookup_(LoadTable(resource_), language, escapes) {}

bool LoadedTextTable::SetLanguage(LangCode language) {
    if (!lookup_.SetCurrentLanguage(language)) return false;
    // The notes belong to the previous language; a key missing in the new one has to be logged
    // again.
    reportedMissing_.clear();
    return true;
}

bool LoadedTextTable::Has(std::string_view key) const {
    if (lookup_.FindText(key)) return true;
    // The insert succeeds only on a key's first miss, which limits the warning to one.
    if (reportedMissing_.insert(std::string(key)).second)
        engine::Log::Warning("locale: no text for key \"" + std::string(key) + "\" in " + resource_ + " (" +
                             std::string(LangCodeName(Language())) + ")");
    return false;
}

std::string LoadedTextTable::Text(std::string_view key) const {
    return Has(key) ? lookup_.GetLocalisedText(key) : std::string();
}

std::string LoadedTextTable::HtmlText(std::string_view key) const {
    return Has(key) ? lookup_.GetLocalisedTextForHtmlText(key) : std::string();
}

// Parses the whole table again on each call, so callers should keep the result.
LanguageDictionary LoadedTextTable::DictionaryFor(LangCode language) const {
    return ParseLocalisationTable(lookup_.TableText(), language);
}
