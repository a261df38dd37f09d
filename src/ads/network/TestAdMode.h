#pragma once
// How our desktop test network answers, so every path of the game's
// advertising can be seen in a window and driven in tests.
#include <optional>
#include <string>
#include <string_view>

enum class TestAdMode {
    Fill,     // every load succeeds after the usual time
    NoFill,   // every load fails: no ad to serve
    Fail,     // loads succeed, every show fails
    Offline,  // every load fails at once: no network
    Slow,     // loads succeed, but take many seconds
};

std::optional<TestAdMode> ParseTestAdMode(std::string_view text);
std::string_view TestAdModeName(TestAdMode mode);
