#pragma once
// Every audio resource the game loads, with the recipe that makes it.
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "tools/soundsmith/kit/Signal.h"

namespace soundsmith {

struct Clip {
    std::string_view resource;     // path under the assets folder, without ".wav"
    std::string_view description;  // one line for the docs and the report
    Signal (*render)();
};

std::span<const Clip> Clips();
const Clip* FindClip(std::string_view resource);
std::filesystem::path ClipPath(const std::filesystem::path& outDir, const Clip& clip);

}  // namespace soundsmith
