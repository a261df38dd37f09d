#pragma once
// The per-user data folder's names, and the move of saves made while the
// folder still sat under the earlier organisation name ("Pelmor").
//
// A player's saves must never be lost to the rename: when the new folder is
// empty, the earlier one is moved into its place; when the move fails, the
// earlier folder is used where it is; when both hold files, the new one is
// used and the earlier one is left as it is.

#include <filesystem>

namespace engine::DataFolder {

inline constexpr const char* kOrganisation = "Letterloom";
inline constexpr const char* kApplication = "Letterloom";
inline constexpr const char* kEarlierOrganisation = "Pelmor";

// The folder to use, given the new per-user folder and the earlier one.
// Their contents are only ever moved, never deleted or overwritten.
std::filesystem::path TakeOverEarlierFolder(const std::filesystem::path& current, const std::filesystem::path& earlier);

// The earlier folder of a per-user folder <base>/<organisation>/<application>:
// <base>/Pelmor/<application>.
std::filesystem::path EarlierFolderOf(const std::filesystem::path& current);

}  // namespace engine::DataFolder
