/*
 * Copies fields out of a parsed JSON record into variables the caller already holds, checking type
 * and range first. Each reader looks its key up with Find, reports a bad value through Skip, and
 * assigns only as its last step, so a rejected value leaves the variable as it was. False means
 * "absent" as well as "rejected"; the skip counter tells the two apart.
 */
#include "progress/SavedFieldReader.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"

namespace {
// Expects an integer value. Unsigned ones are tested separately because reading them as int64
// could wrap: 18446744073709551615 would turn into -1 and pass.
bool FitsInt32(const nlohmann::json& value) {
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    const auto read = value.get<std::int64_t>();
    return read >= std::numeric_limits<std::int32_t>::min() && read <= std::numeric_limits<std::int32_t>::max();
}
}  // namespace

// The JSON object is held by reference and has to outlive the reader; the record name is copied.
SavedFieldReader::SavedFieldReader(const nlohmann::json& object, std::string_view recordName)
    : object_(object), recordName_(recordName) {}

// The pointer leads into the caller's JSON. A record that is not an object behaves as if every key
// were absent, so nothing is counted as skipped.
const nlohmann::json* SavedFieldReader::Find(std::string_view key) const {
    if (!object_.is_object()) return nullptr;
    auto it = object_.find(key);
    if (it == object_.end() || it->is_null()) return nullptr;
    return &*it;
}

void SavedFieldReader::Skip(std::string_view key, std::string_view why) {
    ++skipped_;
    engine::Log::Warning(recordName_ + ": key \"" + std::string(key) + "\" skipped, " + std::string(why));
}

bool SavedFieldReader::Int32(std::string_view key, std::int32_t& value) {
    const nlohmann::json* found = Find(key);
    if (!found) return false;
    // A number written as 3.0 is stored as floating point and is rejected here, although its value
    // is whole.
    if (!found->is_number_integer()) {
        Skip(key, std::string("expected an integer, found ") + found->type_name());
        return false;
    }
    if (!FitsInt32(*found)) {
        Skip(key, "integer out of range: " + found->dump());
        return false;
    }
    value = static_cast<std::int32_t>(found->get<std::int64_t>());
    return true;
}

bool SavedFieldReader::Float(std::string_view key, float& value) {
    const nlohmann::json* found = Find(key);
    if (!found) return false;
    // Integers are accepted too, so a field saved as 2 reads as 2.0.
    if (!found->is_number()) {
        Skip(key, std::string("expected a number, found ") + found->type_name());
        return false;
    }
    const double read = found->get<double>();
    // Checked while still a double, because converting a value beyond float's range, such as 1e39,
    // is undefined.
    if (!std::isfinite(read) || std::fabs(read) > std::numeric_limits<float>::max()) {
        Skip(key, "number out of range: " + found->dump());
        return false;
    }
    value = static_cast<float>(read);
    return true;
}

bool SavedFieldReader::String(std::string_view key, std::string& value) {
    const nlohmann::json* found = Find(key);
    if (!found) return false;
    if (!found->is_string()) {
        Skip(key, std::string("expected a string, found ") + found->type_name());
        return false;
    }
    value = found->get<std::string>();
    return true;
}

bool SavedFieldReader::StringList(std::string_view key, std::vector<std::string>& value) {
    const nlohmann::json* found = Find(key);
    if (!found) return false;
    if (!found->is_array()) {
        Skip(key, std::string("expected an array, found ") + found->type_name());
        return false;
    }
    // Collected in a local list first, so a bad element halfway through does not leave the caller
    // with a partial list. An empty array is valid and empties the field.
    std::vector<std::string> read;
    read.reserve(found->size());
    for (const nlohmann::json& element : *found) {
        if (!element.is_string()) {
            Skip(key, std::string("expected strings only, found ") + element.type_name());
            return false;
        }
        read.push_back(element.get<std::string>());
    }
    value = std::move(read);
    return true;
}

bool SavedFieldReader::InstanceId(std::string_view key, std::int32_t& id) {
    const nlohmann::json* found = Find(key);
    if (!found) return false;
    if (!found->is_object()) {
        Skip(key, std::string("expected a reference object, found ") + found->type_name());
        return false;
    }
    const auto it = found->find("instanceID");
    // Unlike a missing outer key, a missing or null "instanceID" is logged and counted, since the
    // reference object itself is present.
    if (it == found->end() || !it->is_number_integer() || !FitsInt32(*it)) {
        Skip(key, "a reference object needs an integer \"instanceID\": " + found->dump());
        return false;
    }
    id = static_cast<std::int32_t>(it->get<std::int64_t>());
    return true;
}
