/*
 * Picks each web address from an environment variable or, failing that, the built-in constant. The
 * environment is read again on every call and nothing is cached.
 */
#include "services/ServiceAddresses.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/platform/Browser.h"

namespace {

std::string FromEnvironment(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    // Unset and empty variables both take the fallback, without a warning.
    if (!value || !*value) return fallback;
    if (!engine::Browser::IsWebAddress(value)) {
        engine::Log::Warning(std::string(variable) + " is not a web address; using " + fallback);
        return fallback;
    }
    return value;
}

}  // namespace

std::string ServiceAddresses::PrivacyPolicyUrl() { return FromEnvironment("LETTERLOOM_PRIVACY_URL", kPrivacyPolicyUrl); }
std::string ServiceAddresses::StorePageUrl() { return FromEnvironment("LETTERLOOM_STORE_URL", kStorePageUrl); }
