#pragma once
// The executable's command line: what it accepts and what it sets up from it.
#include <optional>
#include <string>

#include <string_view>

#include "engine/base/CommandLine.h"
#include "locale/LangCode.h"

engine::CommandLine MakeAppOptions();

// Applies the options that configure the process (logging, randomness,
// folders, analytics, screen). Returns an error message for a bad value;
// every value is checked before anything is applied.
std::optional<std::string> ApplyProcessOptions(const engine::CommandLine& options);

// "it", "IT", "en" or "EN"; nullopt otherwise.
std::optional<LangCode> ParseLangCodeAnyCase(std::string_view text);
// The language --lang (or else --language) asks for; nullopt for none.
std::optional<LangCode> LaunchLanguage(const engine::CommandLine& options);

// The value of --frames: a whole number from 0 up; nullopt otherwise.
std::optional<int> ParseFrameCount(const std::string& text);
