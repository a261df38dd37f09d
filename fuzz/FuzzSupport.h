#pragma once
// What every fuzz target shares: a quiet log, a throwaway data folder for the
// readers that go through files, and the bytes as text.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace fuzzsupport {

// Once per process: silences the log and points the data folder at a fresh
// temporary folder (removed at exit).
void Initialise();

std::string_view AsText(const std::uint8_t* data, std::size_t size);

// Writes `bytes` as the data-folder file `name` (replacing it and its backup,
// so each input is read on its own).
std::filesystem::path WriteDataFile(std::string_view name, std::string_view bytes);

}  // namespace fuzzsupport
