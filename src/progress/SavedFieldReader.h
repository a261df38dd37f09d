#pragma once
// Strict reading of a saved record's fields over their current values.
//
// A key that is absent (or null) leaves its field alone silently. A key of
// the wrong type or out of range leaves its field alone too, is logged with
// the record's name and is counted, so the caller can tell a clean read from
// one that skipped damaged values.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class SavedFieldReader {
public:
    SavedFieldReader(const nlohmann::json& object, std::string_view recordName);

    bool Int32(std::string_view key, std::int32_t& value);
    bool Float(std::string_view key, float& value);
    bool String(std::string_view key, std::string& value);
    // An array of strings; any other element rejects the whole list.
    bool StringList(std::string_view key, std::vector<std::string>& value);
    // The "instanceID" of a reference object {"instanceID": n}.
    bool InstanceId(std::string_view key, std::int32_t& id);

    int SkippedKeys() const { return skipped_; }

private:
    const nlohmann::json* Find(std::string_view key) const;
    void Skip(std::string_view key, std::string_view why);

    const nlohmann::json& object_;
    std::string recordName_;
    int skipped_ = 0;
};
