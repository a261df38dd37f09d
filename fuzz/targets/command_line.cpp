// The executable's command line: the input is split into arguments at line
// breaks and parsed as the game parses them, with the value parsers the
// options use. Nothing is applied to the process.
#include <string>
#include <vector>

#include "AppOptions.h"
#include "FuzzSupport.h"
#include "engine/base/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Initialise();
    std::vector<std::string> args;
    std::string current;
    for (char c : fuzzsupport::AsText(data, size)) {
        if (c == '\n') {
            args.push_back(current);
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    args.push_back(current);
    engine::CommandLine options = MakeAppOptions();
    (void)options.Parse(args);
    for (const std::string& arg : args) {
        (void)ParseFrameCount(arg);
        (void)engine::CommandLine::ParseSize(arg);
        (void)engine::CommandLine::ParseIntList(arg, 3);
    }
    return 0;
}
