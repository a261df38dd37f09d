// A category's progress file, read over its record as the category scene
// reads it, then saved back; the level it then points at is asked for.
#include "FuzzSupport.h"
#include "progress/Category.h"
#include "progress/GameDataUtility.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Initialise();
    Category category("Animali");
    category.SetCategoryName("Animali");
    fuzzsupport::WriteDataFile(GameDataUtility::CategoryDataPath(category).filename().string(),
                               fuzzsupport::AsText(data, size));
    GameDataUtility::LoadCategoryDataFromJSON(category);
    (void)category.CurrentLevelIndex();
    (void)category.ToJsonText();
    category.UsedDidCompleteLevel();
    (void)category.ToJsonText();
    return 0;
}
