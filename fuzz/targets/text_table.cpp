// The comma-separated text tables, in both languages.
#include "FuzzSupport.h"
#include "locale/LangCode.h"
#include "locale/LocalisationTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Initialise();
    // This views the fuzzer's buffer without copying it, so a terminating null is not guaranteed
    // and the view is valid only during this call.
    const std::string_view text = fuzzsupport::AsText(data, size);
    (void)ParseLocalisationTable(text, LangCode::EN);
    (void)ParseLocalisationTable(text, LangCode::IT);
    return 0;
}
