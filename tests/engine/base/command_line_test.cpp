// The command line: declared options, one-letter spellings, and clear errors
// for anything else.
#include "engine/base/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds a fresh parser on each call, so nothing parsed for one case carries over to the next.
// "frames" is declared with a value name and so needs a value; the other two are plain switches.
engine::CommandLine Options() {
    engine::CommandLine cl;
    cl.Add("help", "show this help and exit");
    cl.Alias('h', "help");
    cl.Add("headless", "run without a window");
    cl.Add("frames", "frames to run", "N");
    return cl;
}

TEST(CommandLine, ParsesDeclaredOptionsAndRefusesTheRest) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        bool parses;
        const char* hasOrError;  // an option it has, or a fragment of the error
    };
    // Some refusals are near misses: "-hx" fails as a whole although h is a known letter, and the
    // bare word "frames" fails although an option has that name.
    const Case cases[] = {
        {"long switch", {"--help"}, true, "help"},
        {"one-letter switch", {"-h"}, true, "help"},
        {"value after the option", {"--frames", "3"}, true, "frames"},
        {"value after =", {"--frames=3"}, true, "frames"},
        {"unknown long option", {"--bogus"}, false, "unknown option: --bogus"},
        {"unknown letter", {"-x"}, false, "unknown option: -x"},
        {"letters run together", {"-hx"}, false, "unknown option: -hx"},
        {"a bare word", {"frames"}, false, "unexpected argument: frames"},
        {"missing value", {"--frames"}, false, "needs a value (N)"},
        {"switch given a value", {"--headless=1"}, false, "takes no value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::CommandLine cl = Options();
        // An ASSERT, because the outcome decides how hasOrError is read below. The first wrong row
        // therefore ends the test.
        ASSERT_EQ(cl.Parse(c.args), c.parses) << cl.error();
        if (c.parses) {
            EXPECT_TRUE(cl.Has(c.hasOrError));
        } else {
            EXPECT_NE(cl.error().find(c.hasOrError), std::string::npos) << cl.error();
        }
    }
}

TEST(CommandLine, HelpShowsTheOneLetterSpelling) {
    const std::string help = Options().Help("letterloom");
    // The leading spaces are part of the match, so the indentation of the help text is checked
    // too.
    EXPECT_NE(help.find("  -h, --help"), std::string::npos) << help;
    EXPECT_NE(help.find("  --frames N"), std::string::npos) << help;
}

}  // namespace
