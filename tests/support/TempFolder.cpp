/*
 * Creates a uniquely named folder under the system's temporary directory and removes its whole
 * tree on destruction. The process id separates parallel runs, the counter separates folders
 * within one run, and the random number avoids leftovers from earlier processes with the same id.
 */
#include "support/TempFolder.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <random>
#include <stdexcept>
#include <system_error>

namespace testsupport {

TempFolder::TempFolder() {
    static std::atomic<unsigned> counter{0};
    std::random_device entropy;
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        path_ = base / ("letterloom-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                        std::to_string(entropy()));
        std::error_code error;
        // Returns true just when this call made the folder; a name already taken gives false and
        // the next attempt builds another.
        if (std::filesystem::create_directory(path_, error)) return;
    }
    throw std::runtime_error("cannot create a temporary test folder");
}

TempFolder::~TempFolder() {
    std::error_code error;
    // Tests may have taken permissions away; give them back so everything goes.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, error);
    // The error-code overload reports failures without throwing, which matters inside a
    // destructor.
    std::filesystem::remove_all(path_, error);
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state, so this check reports that as well as a
    // failed write.
    if (!out) throw std::runtime_error("cannot write test file " + path.string());
}

}  // namespace testsupport
