// Runs a fuzz target without libFuzzer, as a test of the suite: every file of
// the seed corpus as it is, then a fixed number of seeded mutations of them
// (bytes flipped, inserted, removed, pieces of one seed spliced into another).
// Any crash, sanitizer report or hang fails the test, like a finding would.
//
//   fuzz_<name> CORPUS_FOLDER [MUTATIONS] [SEED]
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Bytes = std::vector<std::uint8_t>;

void Run(const Bytes& input) { LLVMFuzzerTestOneInput(input.data(), input.size()); }

Bytes Mutate(const std::vector<Bytes>& seeds, std::mt19937& random) {
    Bytes out = seeds[random() % seeds.size()];
    const int edits = 1 + static_cast<int>(random() % 8);
    for (int i = 0; i < edits; ++i) {
        const std::size_t at = out.empty() ? 0 : random() % (out.size() + 1);
        switch (random() % 5) {
        case 0:  // flip a byte
            if (!out.empty()) out[std::min(at, out.size() - 1)] ^= static_cast<std::uint8_t>(1u << (random() % 8));
            break;
        case 1:  // insert a byte that often matters to a JSON or text reader
        {
            static constexpr char kInteresting[] = "{}[]\",:0-9e.\\\n\r\t /";
            out.insert(out.begin() + static_cast<std::ptrdiff_t>(at),
                       static_cast<std::uint8_t>(random() % 3 == 0 ? random() % 256
                                                                   : kInteresting[random() % (sizeof kInteresting - 1)]));
            break;
        }
        case 2:  // remove a run
            if (!out.empty()) {
                const std::size_t from = std::min(at, out.size() - 1);
                const std::size_t n = std::min<std::size_t>(1 + random() % 16, out.size() - from);
                out.erase(out.begin() + static_cast<std::ptrdiff_t>(from), out.begin() + static_cast<std::ptrdiff_t>(from + n));
            }
            break;
        case 3:  // splice a piece of another seed
        {
            const Bytes& other = seeds[random() % seeds.size()];
            if (other.empty()) break;
            const std::size_t from = random() % other.size();
            const std::size_t n = std::min<std::size_t>(1 + random() % 64, other.size() - from);
            out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), other.begin() + static_cast<std::ptrdiff_t>(from),
                       other.begin() + static_cast<std::ptrdiff_t>(from + n));
            break;
        }
        default:  // cut the input short
            out.resize(at);
            break;
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER [MUTATIONS] [SEED]\n", argv[0]);
        return 2;
    }
    const long mutations = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 2000;
    const unsigned seed = argc > 3 ? static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10)) : 1u;

    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1], error))
        if (entry.is_regular_file()) files.push_back(entry.path());
    if (error || files.empty()) {
        std::fprintf(stderr, "%s: no seed files in %s\n", argv[0], argv[1]);
        return 2;
    }
    std::sort(files.begin(), files.end());

    std::vector<Bytes> seeds;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        Run(seeds.back());
    }
    Run({});
    std::mt19937 random(seed);
    for (long i = 0; i < mutations; ++i) Run(Mutate(seeds, random));
    std::printf("%zu seeds and %ld mutations ran\n", seeds.size(), mutations);
    return 0;
}
