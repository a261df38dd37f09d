// Pictures cached between launches: a file is used only when it is exactly the
// picture asked for, and anything else reads as a miss.
#include "engine/render/RasterCache.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "engine/render/Texture2D.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

// Builds a repeatable picture whose red varies with the column and green with the row, so swapped
// or shifted pixels show. With seed 3, pixel (2,1) has red 2 * 37 + 3 = 77 and green 11, out of
// 255.
Texture2D Pattern(int w, int h, std::uint32_t seed) {
    Texture2D t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t.SetPixel(x, y, Color{float((x * 37 + seed) % 256) / 255.0f, float((y * 11) % 256) / 255.0f, 0.5f, 1.0f});
    return t;
}

// Binary mode keeps line-ending translation from altering the bytes, which the damage cases below
// depend on.
std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(RasterCacheFile, AWrittenPictureReadsBackPixelForPixel) {
    testsupport::TempFolder folder;
    const Texture2D picture = Pattern(7, 5, 3);
    // The "cache" subfolder does not exist yet, so the write has to make it.
    const auto file = RasterCache::FileFor(folder / "cache", "Backgrounds/Dawn", 7, 5, 42);
    ASSERT_TRUE(RasterCache::Write(file, picture, 42));  // creates the folder
    const auto read = RasterCache::Read(file, 7, 5, 42);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->pixels(), picture.pixels());
    // Any other entry in the folder, such as a leftover from writing, fails this comparison.
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        EXPECT_EQ(entry.path(), file) << "no temporary file is left";
}

TEST(RasterCacheFile, AnythingButTheExactPictureReadsAsAMiss) {
    testsupport::TempFolder folder;
    const Texture2D picture = Pattern(6, 4, 9);
    const auto file = folder / "picture.raw";
    ASSERT_TRUE(RasterCache::Write(file, picture, 7));
    const std::string good = Bytes(file);
    // The pixels are the last 6 * 4 * 4 = 96 bytes, four to a pixel, so whatever precedes them is
    // the header. Taking its size from the file spares the test a fixed number.
    const std::size_t header = good.size() - 6 * 4 * 4;
    // The defaults match the picture written above, so a case that changes just the bytes still
    // asks for the right size and hash.
    struct Case {
        const char* what;
        std::string bytes;
        int width = 6, height = 4;
        std::uint64_t hash = 7;
    };
    std::string flipped = good;
    // Flips one bit in the fourth pixel (13 / 4 = 3, counting from zero). The file's length and
    // header stay right, so a check of those alone would miss it.
    flipped[header + 13] = static_cast<char>(flipped[header + 13] ^ 0x10);
    std::string otherLayout = good;
    otherLayout[8] = static_cast<char>(otherLayout[8] + 1);
    std::string otherTag = good;
    otherTag[0] = 'X';
    // Two cases rule out relying on length: the text file is as long as the good one, and 4 x 6
    // needs the same 96 pixel bytes as 6 x 4.
    const std::vector<Case> cases = {
        {"empty file", ""},
        {"half a header", good.substr(0, 20)},
        {"header only", good.substr(0, header)},
        {"cut short by one byte", good.substr(0, good.size() - 1)},
        {"a byte too many", good + "x"},
        {"a damaged pixel", flipped},
        {"another layout version", otherLayout},
        {"another program's file", otherTag},
        {"a foreign text file", std::string(good.size(), 'a')},
        {"another document", good, 6, 4, 8},
        {"another size asked for", good, 4, 6, 7},
        {"a size no picture has", good, 0, 4, 7},
        {"a size too large to be ours", good, 100000, 4, 7},
    };
    for (const Case& c : cases) {
        testsupport::WriteFile(file, c.bytes);
        EXPECT_EQ(RasterCache::Read(file, c.width, c.height, c.hash), nullptr) << c.what;
    }
    EXPECT_EQ(RasterCache::Read(folder / "missing.raw", 6, 4, 7), nullptr);
    // The untouched bytes at the same path must hit, which shows that the misses above came from
    // the changes and not from a bad starting file.
    testsupport::WriteFile(file, good);
    EXPECT_NE(RasterCache::Read(file, 6, 4, 7), nullptr) << "the fixture itself is sound";
}

TEST(RasterCacheFile, NamesStayPlainFilesKeyedBySizeAndDocument) {
    const std::filesystem::path folder = "/data/cache";
    // A set drops equal paths, so five entries mean that width, height, their order, the hash and
    // the name each alter the path.
    const std::set<std::filesystem::path> files = {
        RasterCache::FileFor(folder, "Backgrounds/Dawn", 540, 960, 1),
        RasterCache::FileFor(folder, "Backgrounds/Dawn", 540, 961, 1),
        RasterCache::FileFor(folder, "Backgrounds/Dawn", 960, 540, 1),
        RasterCache::FileFor(folder, "Backgrounds/Dawn", 540, 960, 2),
        RasterCache::FileFor(folder, "Backgrounds/Dusk", 540, 960, 1),
    };
    EXPECT_EQ(files.size(), 5u);
    // Names with separators, an empty name, ".." and a very long one must still give a file
    // directly inside the folder. 255 is the usual file system limit for one name.
    for (const std::string& name : std::vector<std::string>{"../../etc/passwd", "a\\b", "", "..", std::string(400, 'x')}) {
        const auto file = RasterCache::FileFor(folder, name, 2, 2, 1);
        EXPECT_EQ(file.parent_path(), folder) << name;
        EXPECT_LE(file.filename().string().size(), 255u) << name;
        EXPECT_EQ(file.filename().string().find(".."), std::string::npos) << name;
    }
    // The hash is part of the file name, so a document edited by one letter must hash differently
    // to get its own file.
    EXPECT_NE(RasterCache::HashBytes("<svg a/>"), RasterCache::HashBytes("<svg b/>"));
}

TEST(RasterCacheFile, WritingAPictureRemovesItsOlderVersionsOnly) {
    testsupport::TempFolder folder;
    const Texture2D picture = Pattern(3, 2, 1);
    const auto old = RasterCache::FileFor(folder.Path(), "Bg/Dawn", 3, 2, 1);
    const auto otherSize = RasterCache::FileFor(folder.Path(), "Bg/Dawn", 2, 3, 1);
    const auto otherName = RasterCache::FileFor(folder.Path(), "Bg/Dusk", 3, 2, 1);
    ASSERT_TRUE(RasterCache::Write(old, picture, 1));
    ASSERT_TRUE(RasterCache::Write(otherSize, Pattern(2, 3, 1), 1));
    ASSERT_TRUE(RasterCache::Write(otherName, picture, 1));
    // Same name and size as `old` but another hash, as after an edit to the document. Writing it
    // should delete `old` and spare the files that differ in size or name.
    const auto edited = RasterCache::FileFor(folder.Path(), "Bg/Dawn", 3, 2, 2);
    ASSERT_TRUE(RasterCache::Write(edited, picture, 2));
    EXPECT_FALSE(std::filesystem::exists(old));
    EXPECT_TRUE(std::filesystem::exists(edited));
    EXPECT_TRUE(std::filesystem::exists(otherSize));
    EXPECT_TRUE(std::filesystem::exists(otherName));
}

TEST(RasterCacheFile, AFolderThatCannotBeWrittenIsReportedNotThrown) {
    testsupport::TempFolder folder;
    // A regular file stands where the parent folder should be, so creating the folder fails
    // whatever permissions the test runs with. An exception escaping Write would fail the test.
    testsupport::WriteFile(folder / "blocker", "a file where the folder should be");
    EXPECT_FALSE(RasterCache::Write(folder / "blocker" / "picture.raw", Pattern(2, 2, 1), 1));
}

}  // namespace
}  // namespace engine
