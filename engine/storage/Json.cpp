#include "engine/storage/Json.h"

#include "engine/base/Log.h"

namespace engine::json {

std::string BackingField(std::string_view name) {
    std::string key;
    key.reserve(name.size() + 18);
    key += '<';
    key += name;
    key += ">k__BackingField";
    return key;
}

std::optional<Json> Parse(std::string_view text, std::string_view what) {
    Json parsed = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) {
        Log::Warning(std::string("json: cannot parse ") + std::string(what));
        return std::nullopt;
    }
    return parsed;
}

// Invalid UTF-8 (a name typed on a broken keyboard, a damaged file read back)
// would make dump() throw; replace it instead so a save never fails on text.
std::string Write(const Ordered& record) {
    return record.dump(-1, ' ', false, Ordered::error_handler_t::replace);
}

void LogTypeMismatch(std::string_view key, const char* error) {
    Log::Warning(std::string("json: key \"") + std::string(key) + "\" has the wrong type: " + error);
}

}  // namespace engine::json
