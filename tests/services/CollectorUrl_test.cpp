/*
 * Runs IsAcceptedCollectorUrl over a table of addresses and checks the verdict together with the
 * reason it gives, so a new case needs just a new row.
 */
#include "services/CollectorUrl.h"

#include <gtest/gtest.h>

namespace {

struct UrlCase {
    // Ends up in the test name, so it must be unique and free of spaces and punctuation.
    const char* label;
    const char* url;
    bool accepted;
};
void PrintTo(const UrlCase& c, std::ostream* os) { *os << c.label; }

class CollectorUrlTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(CollectorUrlTest, AcceptsOnlyWellFormedHttpAddresses) {
    std::string why;
    EXPECT_EQ(IsAcceptedCollectorUrl(GetParam().url, &why), GetParam().accepted) << GetParam().url;
    // The two answers must agree: for the ftp row `accepted` is false, so `why` may not be empty,
    // while an accepted address has to leave it empty.
    EXPECT_EQ(why.empty(), GetParam().accepted) << "a refusal says why: " << why;
}

// A port, a query and an upper-case scheme are allowed. Among the refused rows, 99999 is above the
// highest port, 65535, and the carriage return and line feed would end a header line in HTTP, so
// the rest of the address would be read as a header of its own.
INSTANTIATE_TEST_SUITE_P(Addresses, CollectorUrlTest,
                         ::testing::Values(UrlCase{"LoopbackWithPort", "http://127.0.0.1:8080/collect", true},
                                           UrlCase{"HttpsWithQuery", "https://collector.example/v1/events?app=letterloom", true},
                                           UrlCase{"UpperCaseScheme", "HTTP://127.0.0.1/", true},
                                           UrlCase{"Empty", "", false},
                                           UrlCase{"NoScheme", "127.0.0.1/collect", false},
                                           UrlCase{"Ftp", "ftp://127.0.0.1/collect", false},
                                           UrlCase{"File", "file:///etc/passwd", false},
                                           UrlCase{"Javascript", "javascript:alert(1)", false},
                                           UrlCase{"SingleSlash", "http:/127.0.0.1/collect", false},
                                           UrlCase{"SchemeOnly", "http://", false},
                                           UrlCase{"EmptyHost", "http:///collect", false},
                                           UrlCase{"SpaceInHost", "http://exa mple.example/", false},
                                           UrlCase{"HeaderInjection", "http://127.0.0.1/\r\nX-Injected: 1", false},
                                           UrlCase{"PortOutOfRange", "http://127.0.0.1:99999/", false}),
                         [](const ::testing::TestParamInfo<UrlCase>& info) { return std::string(info.param.label); });

}  // namespace
