#pragma once
// Strict reading of a saved record's fields over their current values.
//
// A key that is absent (or null) leaves its field alone silently. A key of
// the wrong type or out of range leaves its field alone too, is logged with
// the record's name and counted, so the caller can tell a clean read from one
// that skipped damaged values, and one damaged value never costs the rest.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine::json {

class FieldReader {
public:
    FieldReader(const nlohmann::json& object, std::string_view recordName);

    bool Integer(std::string_view key, std::int64_t min, std::int64_t max, std::int64_t& value);
    bool Int32(std::string_view key, std::int32_t& value);
    bool Float(std::string_view key, float& value);
    bool String(std::string_view key, std::string& value);
    // An array of strings; any other element rejects the whole list.
    bool StringList(std::string_view key, std::vector<std::string>& value);
    // The array or object under `key`; null when absent or (logged) of another type.
    const nlohmann::json* Array(std::string_view key);
    const nlohmann::json* Object(std::string_view key);
    // The integer "instanceID" of a reference object {"instanceID": n}.
    bool InstanceId(std::string_view key, std::int32_t& id);

    // The value under key, or null when absent, null or the holder is no object.
    const nlohmann::json* Find(std::string_view key) const;
    void Skip(std::string_view key, std::string_view why);
    int SkippedKeys() const { return skipped_; }

private:
    const nlohmann::json& object_;
    std::string recordName_;
    int skipped_ = 0;
};

}  // namespace engine::json
