#pragma once
// The nickname as typed: at most 13 characters (code points), control
// characters dropped as they come, and how a confirmed text is judged.
#include <cstddef>
#include <string>
#include <string_view>

namespace NicknameText {

inline constexpr std::size_t kMaxNumberOfcharacters = 13;
// Nicknames shorter than this are refused as empty.
inline constexpr std::size_t kMinNumberOfcharacters = 4;

// `typed` without control characters (C0, DEL, C1) or invalid UTF-8 bytes,
// cut to the first 13 characters.
std::string Clean(std::string_view typed);

enum class Verdict { Accepted, TooLong, Empty };
// Too long past 13 characters; empty when blank or of 3 characters or fewer.
Verdict Judge(std::string_view text);

}  // namespace NicknameText
