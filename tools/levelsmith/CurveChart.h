#pragma once
// The difficulty of each level as a picture for docs/levels.md, and the
// largest step a level takes over the ten before it.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace levelsmith {

// The largest ratio of a level's difficulty to the mean of the ten levels
// before it, over levels `fromLevel` (1-based, at least 11) and on; 0 when
// there are none.
double LargestStepOverRecent(const std::vector<std::int64_t>& difficulties, std::int32_t fromLevel);

class CurveChart {
public:
    void Add(std::string name, std::vector<std::int64_t> difficulties);
    // An SVG line chart, one line per series; false (logged) when it cannot be written.
    bool Write(const std::filesystem::path& file) const;

private:
    struct Series {
        std::string name;
        std::vector<std::int64_t> values;
    };
    std::vector<Series> series_;
};

}  // namespace levelsmith
