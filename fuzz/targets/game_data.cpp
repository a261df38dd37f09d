// "gamedata.json" as the game reads it at launch: any bytes, with no backup to
// fall back on. Whatever is read must save and read back the same.
#include <cstdlib>

#include "FuzzSupport.h"
#include "progress/GameData.h"
#include "progress/GameDataUtility.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Initialise();
    fuzzsupport::WriteDataFile("gamedata.json", fuzzsupport::AsText(data, size));
    GameData player;
    GameDataUtility::LoadGameDataFromJSON(player);
    // A save read back is the same save (after the one normalisation a fresh
    // record gets: the star progression always reads as the shared one).
    GameData again;
    if (again.ReadJsonText(player.ToJsonText(), "fuzz") != GameData::ReadResult::Read) std::abort();
    const std::string saved = again.ToJsonText();
    GameData third;
    if (third.ReadJsonText(saved, "fuzz") != GameData::ReadResult::Read || third.ToJsonText() != saved) std::abort();
    return 0;
}
