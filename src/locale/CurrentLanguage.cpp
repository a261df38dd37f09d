/*
 * Keeps the process-wide language in an atomic, so threads may read it while another sets it;
 * values that LangCodeName cannot name are refused.
 */
#include "locale/CurrentLanguage.h"

#include <atomic>
#include <string>

#include "engine/base/Log.h"

namespace {
std::atomic<LangCode> g_language{LangCode::EN};
}

LangCode CurrentLanguage::Get() { return g_language.load(); }

void CurrentLanguage::Set(LangCode language) {
    if (LangCodeName(language).empty()) {
        engine::Log::Error("locale: unknown language " + std::to_string(static_cast<int>(language)) + " ignored");
        return;
    }
    g_language.store(language);
}
