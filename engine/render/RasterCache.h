#pragma once
// Rasterised pictures kept in the data folder between launches, so a launch
// reads a few megabytes instead of drawing an SVG document again.
//
// One file per picture and size: "<name>-<w>x<h>-<hash>.raw" under
// "cache/<kind>/" in the data folder, where <hash> is taken from the document's
// bytes, so an edited picture or another size never finds a stale file. A file
// holds a small header (tag, layout version, size, document hash, pixel hash)
// and the 0xAARRGGBB rows; anything that does not match exactly (foreign,
// truncated, damaged, another layout) reads as a miss, and the caller's fresh
// picture then replaces it. Losing the folder only costs a redraw.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Texture2D;

namespace RasterCache {

// A hash of a document's bytes (64-bit FNV-1a).
std::uint64_t HashBytes(std::string_view bytes);

// The cache file for `name` at width x height with that document hash, under
// `folder`. The name is reduced to letters, digits, '-' and '_' ("/" becomes
// "-"), so any name stays a plain file inside the folder.
std::filesystem::path FileFor(const std::filesystem::path& folder, std::string_view name, int width, int height,
                              std::uint64_t documentHash);

// The picture in `file` when it is exactly a width x height picture of that
// document; null otherwise (missing, foreign, truncated, damaged).
std::shared_ptr<Texture2D> Read(const std::filesystem::path& file, int width, int height,
                                std::uint64_t documentHash);

// Writes the picture through a temporary file renamed over `file` (a reader
// never sees half a file), creating the folder, and removes the other sizes
// and versions of the same name there. False (logged) when it cannot.
bool Write(const std::filesystem::path& file, const Texture2D& picture, std::uint64_t documentHash);

}  // namespace RasterCache
}  // namespace engine
