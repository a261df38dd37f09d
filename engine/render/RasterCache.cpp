/*
 * Keeps finished pictures on disk as raw pixel files and gives them back when nothing about them
 * has changed. The caller hashes the document with HashBytes, and FileFor turns name, size and
 * hash into a path. Write puts a header and the pixels into a temporary file, renames it into
 * place and then clears out stale versions. Read checks the header, the exact length and the pixel
 * hash before it makes a texture, and any mismatch gives null, so the caller has one kind of miss
 * to handle.
 */
#include "engine/render/RasterCache.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"

namespace engine::RasterCache {
namespace {

constexpr std::array<char, 8> kTag = {'L', 'L', 'R', 'A', 'S', 'T', 'E', 'R'};
constexpr std::uint32_t kLayout = 1;  // bump when the header or the pixel order changes
constexpr int kLargestSide = 8192;    // a header claiming more is not ours

// The fields leave no padding: 8 + 4 x 4 + 2 x 8 = 40 bytes. `reserved` brings the first 64-bit
// hash to offset 24, a multiple of 8.
struct Header {
    std::array<char, 8> tag;
    std::uint32_t layout;
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t reserved;
    std::uint64_t documentHash;
    std::uint64_t pixelHash;
};
static_assert(sizeof(Header) == 40, "the header is written as it lies in memory");

// Word at a time: a 2 MB picture hashes in well under a millisecond.
std::uint64_t HashPixels(const std::vector<std::uint32_t>& pixels) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (std::uint32_t p : pixels) {
        h ^= p;
        h *= 0x100000001b3ull;
        // Multiplying carries a difference only towards the higher bits; this shift brings the
        // high bits back down before the next word.
        h ^= h >> 29;
    }
    return h;
}

// Works byte by byte, so a character of several UTF-8 bytes becomes several dashes: "ui/bar" gives
// "ui-bar".
std::string PlainName(std::string_view name) {
    std::string out;
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        out += plain ? c : '-';
    }
    if (out.size() > 120) out.resize(120);  // the hash keeps long names apart
    return out.empty() ? std::string("picture") : out;
}

std::string Hex(std::uint64_t v) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}

std::string SizePart(int width, int height) { return std::to_string(width) + "x" + std::to_string(height) + "-"; }

// Older versions of the same picture at the same size: "<name>-<w>x<h>-<16 hex>.raw".
void RemoveStaleVersions(const std::filesystem::path& file) {
    const std::string keep = file.filename().string();
    if (keep.size() < 21 || keep.compare(keep.size() - 4, 4, ".raw") != 0) return;  // not a name FileFor made
    // For "a-64x64-<16 hex>.raw", 28 characters long, hashAt is 28 - 4 - 16 = 8 and the prefix is
    // "a-64x64-". The size is part of it, so files of other sizes stay.
    const std::size_t hashAt = keep.size() - std::string(".raw").size() - 16;
    const std::string prefix = keep.substr(0, hashAt);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), error)) {
        const std::string other = entry.path().filename().string();
        // The hash has a fixed width, so another version has exactly the same length. That also
        // passes over temporary files, whose names are longer.
        if (other == keep || other.size() != keep.size() || other.compare(0, prefix.size(), prefix) != 0) continue;
        if (other.compare(other.size() - 4, 4, ".raw") != 0) continue;
        std::error_code ignored;
        std::filesystem::remove(entry.path(), ignored);
    }
}

}  // namespace

std::uint64_t HashBytes(std::string_view bytes) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

std::filesystem::path FileFor(const std::filesystem::path& folder, std::string_view name, int width, int height,
                              std::uint64_t documentHash) {
    return folder / (PlainName(name) + "-" + SizePart(width, height) + Hex(documentHash) + ".raw");
}

std::shared_ptr<Texture2D> Read(const std::filesystem::path& file, int width, int height,
                                std::uint64_t documentHash) {
    if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide) return nullptr;
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    Header header{};
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return nullptr;
    // Compared before the pixels are allocated and read, so a foreign file costs only its first 40
    // bytes.
    if (header.tag != kTag || header.layout != kLayout || header.width != static_cast<std::uint32_t>(width) ||
        header.height != static_cast<std::uint32_t>(height) || header.documentHash != documentHash)
        return nullptr;
    auto picture = std::make_shared<Texture2D>(width, height);
    const std::size_t bytes = picture->pixels().size() * sizeof(std::uint32_t);
    std::vector<std::uint32_t> pixels(picture->pixels().size());
    if (!in.read(reinterpret_cast<char*>(pixels.data()), static_cast<std::streamsize>(bytes))) return nullptr;
    if (in.peek() != std::ifstream::traits_type::eof()) return nullptr;  // longer than a picture of this size
    if (HashPixels(pixels) != header.pixelHash) return nullptr;
    return Texture2D::FromArgbRows(width, height, pixels.data(), width * 4);
}

bool Write(const std::filesystem::path& file, const Texture2D& picture, std::uint64_t documentHash) {
    std::error_code error;
    // The error is not looked at here: without the folder the stream fails to open, and the check
    // after close() reports it.
    std::filesystem::create_directories(file.parent_path(), error);
    Header header{kTag, kLayout, static_cast<std::uint32_t>(picture.width()),
                  static_cast<std::uint32_t>(picture.height()), 0, documentHash, HashPixels(picture.pixels())};
    // No sync: a cache file lost in a power cut, or cut short, reads as a miss.
    // One temporary name per process: two games sharing a folder never write into the same one.
    std::filesystem::path temp = file;
    temp += "." + std::to_string(::getpid()) + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(picture.pixels().data()),
                  static_cast<std::streamsize>(picture.pixels().size() * sizeof(std::uint32_t)));
        // Closing flushes what is still buffered, so a disk that fills up at the last moment is
        // caught by the test below.
        out.close();
        if (!out) {
            Log::Warning("RasterCache: cannot write " + temp.string());
            std::filesystem::remove(temp, error);
            return false;
        }
    }
    std::filesystem::rename(temp, file, error);
    if (error) {
        Log::Warning("RasterCache: cannot replace " + file.string() + ": " + error.message());
        std::filesystem::remove(temp, error);
        return false;
    }
    // Comes after the rename, so a failed write leaves the older versions where they were.
    RemoveStaleVersions(file);
    return true;
}

}  // namespace engine::RasterCache
