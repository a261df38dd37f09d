// "levelData.json", the level left unfinished: read, then judged the way the
// game judges a loaded state before it reaches the table.
#include "FuzzSupport.h"
#include "progress/GameDataUtility.h"
#include "progress/GameplayData.h"
#include "progress/LevelStateCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Initialise();
    fuzzsupport::WriteDataFile("levelData.json", fuzzsupport::AsText(data, size));
    GameplayData level;
    bool unusable = false;
    GameDataUtility::LoadGamePlayDataFromJSON(level, &unusable);
    (void)LevelStateCheck::FindFault(level);
    (void)level.ToJsonText();
    return 0;
}
