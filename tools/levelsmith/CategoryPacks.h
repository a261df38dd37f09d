#pragma once
// The themed category packs: for every line of "<dir>/packs.txt"
//   <theme key> <record name> <price> <icon resource> <background resource>...
// the theme "<dir>/<theme key>.txt" gives twelve levels
// "Categories/IT/<record>/<record>_<n>" and the pack's asset
// "Categories/IT/<record>", in the order of a saved category file.
#include <cstdint>
#include <filesystem>

namespace levelsmith {

inline constexpr std::int32_t kCategoryLevels = 12;
// Shaped like the classic levels 12, 16, ..., 56: east and south at first,
// hidden words early, reversed words in the last levels.
inline constexpr std::int32_t kCategoryFirstShape = 12;
inline constexpr std::int32_t kCategoryShapeStep = 4;

// False (logged) when a pack cannot be read or built.
bool BuildCategoryPacks(const std::filesystem::path& packsDir, const std::filesystem::path& blocklist,
                        const std::filesystem::path& assetsDir, std::uint64_t seed);

}  // namespace levelsmith
