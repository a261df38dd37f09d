// "prefs.json": opened, listed and written back.
#include "FuzzSupport.h"
#include <nlohmann/json.hpp>

#include "engine/storage/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Initialise();
    // WriteDataFile also replaces whatever Save left from the previous input, so each run starts
    // from its own bytes and not from an earlier "fuzz" entry.
    const auto path = fuzzsupport::WriteDataFile("prefs.json", fuzzsupport::AsText(data, size));
    engine::Preferences prefs(path);
    (void)prefs.Snapshot();
    (void)prefs.GetInt("switchVibration");
    prefs.SetInt("fuzz", 1);
    prefs.Save();
    return 0;
}
