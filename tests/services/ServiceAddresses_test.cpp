// The web addresses the game opens: only plain http(s) addresses go to the
// browser, and a setting from the environment replaces the built-in one only
// when it is one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/platform/Browser.h"
#include "services/AppTrackingManager.h"
#include "services/ServiceAddresses.h"

namespace {

struct AddressCase {
    const char* url;
    bool accepted;
};

class BrowserAddresses : public ::testing::TestWithParam<AddressCase> {
protected:
    // The opener captures a vector local to the test body by reference, so it must be dropped
    // after each case, including a failed one, before another Open can reach it.
    void TearDown() override { engine::Browser::UseOpener({}); }
};

TEST_P(BrowserAddresses, OnlyWebAddressesAreHandedOver) {
    std::vector<std::string> opened;
    engine::Browser::UseOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    // The opener above returns true, so a false for a refused address comes from Open's own check
    // and not from a failed launch.
    EXPECT_EQ(engine::Browser::Open(GetParam().url), GetParam().accepted);
    EXPECT_EQ(opened.size(), GetParam().accepted ? 1u : 0u);
}

// The refused rows cover other schemes, text that starts like a command-line option, a missing
// host, a host starting with a dash, whitespace inside the address and an empty string. The
// accepted ones show that a port and a query may be present.
INSTANTIATE_TEST_SUITE_P(Urls, BrowserAddresses,
                         ::testing::Values(AddressCase{"https://letterloom.example.org/privacy", true},
                                           AddressCase{"http://localhost:8080/p?x=1&y=2", true},
                                           AddressCase{"file:///etc/passwd", false},
                                           AddressCase{"javascript:alert(1)", false},
                                           AddressCase{"--help", false},
                                           AddressCase{"https://", false},
                                           AddressCase{"https://-x", false},
                                           AddressCase{"https://a b", false},
                                           AddressCase{"https://a\nb", false},
                                           AddressCase{"", false}));

TEST(BrowserOpener, AFailedOpenIsReported) {
    engine::Browser::UseOpener([](const std::string&) { return false; });
    EXPECT_FALSE(engine::Browser::Open("https://letterloom.example.org/"));
    // This test has no fixture to reset the opener, and EXPECT_FALSE does not stop the body, so
    // the reset runs even after a failure.
    engine::Browser::UseOpener({});
}

TEST(ServiceAddressesSetting, TheEnvironmentReplacesOnlyWithAWebAddress) {
    // Relies on the variable not already holding a web address when the test program starts.
    EXPECT_EQ(ServiceAddresses::PrivacyPolicyUrl(), ServiceAddresses::kPrivacyPolicyUrl);
    ::setenv("LETTERLOOM_PRIVACY_URL", "https://policies.example.net/letterloom", 1);
    EXPECT_EQ(ServiceAddresses::PrivacyPolicyUrl(), "https://policies.example.net/letterloom");
    ::setenv("LETTERLOOM_PRIVACY_URL", "file:///tmp/x", 1);
    // The variable is still set here, so its value is what gets refused. Three results in one
    // process also show that the getter does not keep its first answer.
    EXPECT_EQ(ServiceAddresses::PrivacyPolicyUrl(), ServiceAddresses::kPrivacyPolicyUrl);
    ::unsetenv("LETTERLOOM_PRIVACY_URL");
    ::setenv("LETTERLOOM_STORE_URL", "https://store.example.net/letterloom", 1);
    EXPECT_EQ(ServiceAddresses::StorePageUrl(), "https://store.example.net/letterloom");
    ::unsetenv("LETTERLOOM_STORE_URL");
}

TEST(TrackingConsentOnTheDesktop, NeedsNoPermission) { EXPECT_FALSE(AppTrackingManager::NeedPermissions()); }

}  // namespace
