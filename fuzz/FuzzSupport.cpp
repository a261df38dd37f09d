/*
 * Gives fuzz targets a silenced log and a temporary folder, and places each input there as a file.
 * Initialise has to run before WriteDataFile, because both share the path in Folder(), which is
 * empty until then.
 */
#include "FuzzSupport.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"

namespace fuzzsupport {
namespace {

std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}

void RemoveFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(Folder(), ignored);
}

}  // namespace

void Initialise() {
    static const bool done = [] {
        engine::Log::SetLevel(engine::LogLevel::Error);
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        std::string pattern = (std::filesystem::temp_directory_path() / "letterloom-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        Folder() = pattern;
        // Registered after Folder()'s static is constructed, so at exit the removal runs before
        // that path is destroyed.
        std::atexit(RemoveFolder);
        engine::DataFolder::Set(Folder());
        return true;
    }();
    (void)done;
}

std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

std::filesystem::path WriteDataFile(std::string_view name, std::string_view bytes) {
    const std::filesystem::path path = Folder() / std::string(name);
    std::error_code ignored;
    for (const char* suffix : {"", ".bak", ".corrupt", ".tmp"})
        std::filesystem::remove_all(path.string() + suffix, ignored);
    // The temporary stream closes at the end of this statement, so the bytes are flushed before
    // the caller opens the path.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

}  // namespace fuzzsupport
