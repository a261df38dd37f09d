#pragma once
// Our SVG sprites: files under the built-in resources (by resource path, with
// or without ".svg") or documents registered in memory under a name.
// Rasterised by SDL_image at the size they are drawn.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

struct SDL_Surface;

namespace engine {

namespace Svg {
// Registers (or replaces) an in-memory document.
void Register(const std::string& name, std::string document);
// The file a resource path names ("" when missing).
std::string ResolveFile(std::string_view resourcePath);
// The document's own size in its units; none when it cannot be read.
std::optional<Vec2> NaturalSize(const std::string& name);
// A hash of the document's bytes (keys pictures cached from it); none when
// it is missing.
std::optional<std::uint64_t> DocumentHash(const std::string& name);
// Rasterised to fit width x height (aspect kept); the caller frees it.
SDL_Surface* Raster(const std::string& name, int width, int height);
// Forgets cached documents (tests, shutdown).
void Clear();
}  // namespace Svg

}  // namespace engine
