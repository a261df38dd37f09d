/*
 * Measures how sharply the difficulty rises from level to level and draws difficulty series as an
 * SVG line chart. LargestStepOverRecent() works on a single list and needs no chart. For a
 * picture, Add() collects the series, and Write() scales them to one common pair of axes, builds
 * the text in memory and then writes the file.
 */
#include "CurveChart.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"

namespace levelsmith {
namespace {

constexpr std::size_t kRecent = 10;
// Pixels: the margins leave a plot of 870 x 340.
constexpr double kWidth = 960, kHeight = 420, kLeft = 70, kRight = 20, kTop = 30, kBottom = 50;
constexpr std::array<const char*, 4> kColours{"#d9480f", "#1864ab", "#2b8a3e", "#862e9c"};

}  // namespace

double LargestStepOverRecent(const std::vector<std::int64_t>& difficulties, std::int32_t fromLevel) {
    double largest = 0;
    // Turns the 1-based level into an index, but not below 10, so that ten earlier levels exist.
    // Level 20 becomes index 19 and is compared with indices 9 to 18.
    const std::size_t first = std::max<std::size_t>(static_cast<std::size_t>(std::max(fromLevel, 1)) - 1, kRecent);
    for (std::size_t i = first; i < difficulties.size(); ++i) {
        double mean = 0;
        for (std::size_t j = i - kRecent; j < i; ++j) mean += static_cast<double>(difficulties[j]);
        mean /= kRecent;
        // A mean of 0 is skipped to avoid dividing by it. Ten levels of 100 followed by one of 130
        // give 1.3.
        if (mean > 0) largest = std::max(largest, static_cast<double>(difficulties[i]) / mean);
    }
    return largest;
}

void CurveChart::Add(std::string name, std::vector<std::int64_t> difficulties) {
    series_.push_back({std::move(name), std::move(difficulties)});
}

bool CurveChart::Write(const std::filesystem::path& file) const {
    // Both start at 1, so a chart without series or values still has a scale to divide by.
    std::size_t levels = 1;
    std::int64_t highest = 1;
    for (const Series& s : series_) {
        levels = std::max(levels, s.values.size());
        for (std::int64_t v : s.values) highest = std::max(highest, v);
    }
    const double plotWidth = kWidth - kLeft - kRight, plotHeight = kHeight - kTop - kBottom;
    // The first level lies on the left edge and the last on the right. With a single level the
    // divisor is kept at 1.
    auto x = [&](std::size_t i) { return kLeft + plotWidth * static_cast<double>(i) / static_cast<double>(std::max<std::size_t>(levels - 1, 1)); };
    // SVG counts y downwards, so the highest value lies at 30 and zero at 370.
    auto y = [&](double v) { return kTop + plotHeight * (1.0 - v / static_cast<double>(highest)); };

    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\"" << kHeight
        << "\" font-family=\"sans-serif\" font-size=\"12\">\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    svg << "<text x=\"" << kLeft << "\" y=\"18\" font-size=\"14\">Difficulty per classic level (cells a scanning player reads)</text>\n";
    for (int tick = 0; tick <= 4; ++tick) {
        const double value = static_cast<double>(highest) * tick / 4;
        svg << "<line x1=\"" << kLeft << "\" x2=\"" << kWidth - kRight << "\" y1=\"" << y(value) << "\" y2=\"" << y(value)
            << "\" stroke=\"#ddd\"/><text x=\"" << kLeft - 6 << "\" y=\"" << y(value) + 4 << "\" text-anchor=\"end\">"
            << static_cast<std::int64_t>(value) << "</text>\n";
    }
    // Labels every fiftieth level from the first: 1, 51, 101.
    for (std::size_t level = 0; level < levels; level += 50) {
        svg << "<text x=\"" << x(level) << "\" y=\"" << kHeight - kBottom + 18 << "\" text-anchor=\"middle\">" << level + 1
            << "</text>\n";
    }
    svg << "<text x=\"" << kLeft + plotWidth / 2 << "\" y=\"" << kHeight - 10 << "\" text-anchor=\"middle\">level</text>\n";
    for (std::size_t s = 0; s < series_.size(); ++s) {
        // From the fifth series on the colours repeat.
        const char* colour = kColours[s % kColours.size()];
        svg << "<polyline fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"1.2\" points=\"";
        for (std::size_t i = 0; i < series_[s].values.size(); ++i)
            svg << x(i) << ',' << y(static_cast<double>(series_[s].values[i])) << ' ';
        svg << "\"/>\n<text x=\"" << kLeft + 10 + 60 * static_cast<double>(s) << "\" y=\"" << kTop + 14 << "\" fill=\"" << colour
            << "\">" << series_[s].name << "</text>\n";
    }
    svg << "</svg>\n";

    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << svg.str();
    // Closing flushes the buffer, so the check below also sees errors that come up at that last
    // write.
    out.close();
    if (!out) {
        engine::Log::Error("levelsmith: cannot write " + file.string());
        return false;
    }
    return true;
}

}  // namespace levelsmith
