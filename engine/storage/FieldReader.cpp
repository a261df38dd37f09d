/*
 * Reads typed values out of one JSON object. The typed readers look a key up with Find, check its
 * type and, where it matters, its range, and assign the output only after the checks pass. Absent
 * keys return quietly, while rejected ones go through Skip, which logs and counts them.
 */
#include "engine/storage/FieldReader.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace engine::json {
namespace {
bool InRange(const nlohmann::json& value, std::int64_t min, std::int64_t max) {
    // Unsigned values are compared as unsigned, because one above the int64 limit would turn
    // negative if read as int64. The max >= 0 test comes first since a negative max would cast to
    // a huge number.
    if (value.is_number_unsigned()) return max >= 0 && value.get<std::uint64_t>() <= static_cast<std::uint64_t>(max);
    const auto read = value.get<std::int64_t>();
    return read >= min && read <= max;
}
}  // namespace

// Only the name is copied; the JSON object is held by reference and must outlive the reader and
// the pointers it hands out.
FieldReader::FieldReader(const nlohmann::json& object, std::string_view recordName)
    : object_(object), recordName_(recordName) {}

const nlohmann::json* FieldReader::Find(std::string_view key) const {
    // A holder that is no object acts as if it had no keys, so nothing is counted as skipped.
    if (!object_.is_object()) return nullptr;
    auto it = object_.find(key);
    if (it == object_.end() || it->is_null()) return nullptr;
    return &*it;
}

// Callers with their own checks can use this too, so that their rejections enter the same count.
void FieldReader::Skip(std::string_view key, std::string_view why) {
    ++skipped_;
    Log::Warning(recordName_ + ": key \"" + std::string(key) + "\" skipped, " + std::string(why));
}

bool FieldReader::Integer(std::string_view key, std::int64_t min, std::int64_t max, std::int64_t& value) {
    const nlohmann::json* found = Find(key);
    if (!found) return false;
    // A number written with a fraction, such as 3.0, is stored as floating point and is rejected
    // here.
    if (!found->is_number_integer()) {
        Skip(key, std::string("expected an integer, found ") + found->type_name());
        return false;
    }
    if (!InRange(*found, min, max)) {
        Skip(key, "integer out of range: " + found->dump());
        return false;
    }
    value = found->get<std::int64_t>();
    return true;
}

bool FieldReader::Int32(std::string_view key, std::int32_t& value) {
    std::int64_t read = 0;
    // The limits passed here are what make the narrowing cast below lossless.
    if (!Integer(key, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), read))
        return false;
    value = static_cast<std::int32_t>(read);
    return true;
}

bool FieldReader::Float(std::string_view key, float& value) {
    const nlohmann::json* found = Find(key);
    if (!found) return false;
    // Integers are accepted as well.
    if (!found->is_number()) {
        Skip(key, std::string("expected a number, found ") + found->type_name());
        return false;
    }
    const double read = found->get<double>();
    // Checked as a double before narrowing: 1e39 is finite there but beyond the float maximum of
    // about 3.4e38.
    if (!std::isfinite(read) || std::fabs(read) > std::numeric_limits<float>::max()) {
        Skip(key, "number out of range: " + found->dump());
        return false;
    }
    value = static_cast<float>(read);
    return true;
}

bool FieldReader::String(std::string_view key, std::string& value) {
    const nlohmann::json* found = Find(key);
    if (!found) return false;
    if (!found->is_string()) {
        Skip(key, std::string("expected a string, found ") + found->type_name());
        return false;
    }
    value = found->get<std::string>();
    return true;
}

bool FieldReader::StringList(std::string_view key, std::vector<std::string>& value) {
    const nlohmann::json* found = Array(key);
    if (!found) return false;
    // Collected separately so that a bad element late in the list, as in ["a", 5], leaves the
    // caller's list whole. An empty array succeeds and empties it.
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

const nlohmann::json* FieldReader::Array(std::string_view key) {
    // The result points into the JSON object and is not a copy. The caller checks the elements
    // itself.
    const nlohmann::json* found = Find(key);
    if (!found) return nullptr;
    if (!found->is_array()) {
        Skip(key, std::string("expected an array, found ") + found->type_name());
        return nullptr;
    }
    return found;
}

const nlohmann::json* FieldReader::Object(std::string_view key) {
    const nlohmann::json* found = Find(key);
    if (!found) return nullptr;
    if (!found->is_object()) {
        Skip(key, std::string("expected an object, found ") + found->type_name());
        return nullptr;
    }
    return found;
}

bool FieldReader::InstanceId(std::string_view key, std::int32_t& id) {
    const nlohmann::json* found = Find(key);
    if (!found) return false;
    if (!found->is_object()) {
        Skip(key, std::string("expected a reference object, found ") + found->type_name());
        return false;
    }
    const auto it = found->find("instanceID");
    // The order matters: the iterator must be valid before it is read, and InRange expects an
    // integer. {"instanceID": 7} gives 7, while {} is skipped and counted under the outer key.
    if (it == found->end() || !it->is_number_integer() ||
        !InRange(*it, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())) {
        Skip(key, "a reference object needs an integer \"instanceID\": " + found->dump());
        return false;
    }
    id = static_cast<std::int32_t>(it->get<std::int64_t>());
    return true;
}

}  // namespace engine::json
