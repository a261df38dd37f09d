// A level resource (a table and its words): whatever is accepted must write
// and read back the same.
#include <cstdlib>

#include "FuzzSupport.h"
#include "puzzle/Level.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Initialise();
    Level level;
    if (!level.ReadJsonText(fuzzsupport::AsText(data, size), "fuzz")) return 0;
    const std::string saved = level.ToJsonText();
    Level again;
    if (!again.ReadJsonText(saved, "fuzz") || again.ToJsonText() != saved) std::abort();
    return 0;
}
