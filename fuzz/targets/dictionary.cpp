// A language's dictionary, read from its resource as the game reads it, then
// used the way the arcade and the match use it: a generated table of the
// first arcade size and of the match's size.
#include <filesystem>
#include <fstream>

#include "FuzzSupport.h"
#include "engine/base/Random.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Resources.h"
#include "locale/LangCode.h"
#include "progress/GameDataUtility.h"
#include "progress/GameplayData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Initialise();
    // A resource folder of its own beside the data files, holding only this dictionary.
    static const std::filesystem::path root = [] {
        const auto folder = engine::DataFolder::Root() / "resources";
        std::filesystem::create_directories(folder / "Dictionaries");
        engine::Resources::SetRoot(folder);
        return folder;
    }();
    std::ofstream(root / "Dictionaries" / "EnDictionary.txt", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const std::vector<std::string> words = GameDataUtility::GetDictionaryBasedOnLanguage(LangCode::EN);
    engine::Random random(size);
    GameplayData level;
    (void)level.GenerateRandomLevel(7, 7, 6, 1, words, random);
    (void)level.GenerateRandomLevel(GameplayData::kMatchRows, GameplayData::kMatchColumns,
                                    GameplayData::kMatchLongestWord, GameplayData::kMatchWords, words, random);
    return 0;
}
