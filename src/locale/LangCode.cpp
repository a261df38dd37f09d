/*
 * Maps languages to names and back; parsing compares against LangCodeName, so both directions
 * share one spelling.
 */
#include "locale/LangCode.h"

std::string_view LangCodeName(LangCode language) {
    switch (language) {
        case LangCode::IT: return "IT";
        case LangCode::EN: return "EN";
    }
    return "";
}

std::optional<LangCode> ParseLangCode(std::string_view name) {
    // A new language must join this list as well as the switch above, or its name will not parse.
    for (LangCode language : {LangCode::IT, LangCode::EN})
        if (name == LangCodeName(language)) return language;
    return std::nullopt;
}
