#pragma once
// Web addresses the game opens in the browser. They are settings of the
// build; LETTERLOOM_PRIVACY_URL and LETTERLOOM_STORE_URL in the environment
// replace them for a run (a test server, a translated page). A replacement
// that is not an http(s) address is ignored and logged.
#include <string>

class ServiceAddresses {
public:
    ServiceAddresses() = delete;

    static constexpr const char* kPrivacyPolicyUrl = "https://letterloom.example.org/privacy";
    static constexpr const char* kStorePageUrl = "https://letterloom.example.org/review";

    static std::string PrivacyPolicyUrl();
    static std::string StorePageUrl();
};
