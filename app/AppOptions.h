#pragma once
// The executable's command line: what it accepts and what it sets up from it.
#include <optional>
#include <string>

#include "engine/base/CommandLine.h"

engine::CommandLine MakeAppOptions();

// Applies the options that configure the process (logging, randomness,
// folders, analytics, screen). Returns an error message for a bad value.
std::optional<std::string> ApplyProcessOptions(const engine::CommandLine& options);
