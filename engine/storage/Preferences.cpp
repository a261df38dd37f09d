/*
 * Holds typed values in a map behind one mutex and mirrors them to a JSON file. Setters and
 * deletions change the map, set dirty_ and call WriteThroughLocked, which writes at once unless a
 * WriteBatch is alive; the last batch to end then writes. A failed write leaves dirty_ set, so a
 * later change or Save tries again. Load and the methods ending in Locked expect the caller to
 * hold mutex_, which is not recursive, so they must not call the public methods.
 */
#include "engine/storage/Preferences.h"

#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileIO.h"
#include "engine/storage/Json.h"
#include "engine/storage/RecordFile.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace engine {
namespace {

// Narrows a JSON integer to int, or gives nullopt. The parser stores non-negative numbers as
// unsigned, so they are compared unsigned: 3000000000 exceeds 2147483647 and is refused, and a
// value beyond the int64 range cannot wrap to a negative one. Negative numbers take the signed
// path below.
std::optional<int> AsInt(const nlohmann::json& value) {
    constexpr auto kMin = std::numeric_limits<int>::min();
    constexpr auto kMax = std::numeric_limits<int>::max();
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(kMax)) return std::nullopt;
        return static_cast<int>(number);
    }
    const auto number = value.get<std::int64_t>();
    if (number < kMin || number > kMax) return std::nullopt;
    return static_cast<int>(number);
}

}  // namespace

Preferences& Preferences::Shared() {
    // Opened on the first call. If DataFolder has no usable folder the path is empty and the store
    // lives in memory.
    static Preferences shared(DataFolder::Path(kFileName));
    return shared;
}

void Preferences::ReopenShared() { Shared().Open(DataFolder::Path(kFileName)); }

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    std::lock_guard lock(mutex_);
    Load();
}

Preferences::~Preferences() { Save(); }

void Preferences::Open(std::filesystem::path file) {
    std::lock_guard lock(mutex_);
    // Must precede the change of file_, or changes meant for the old file would go to the new one.
    if (dirty_) WriteLocked();
    file_ = std::move(file);
    Load();
}

std::filesystem::path Preferences::File() const {
    std::lock_guard lock(mutex_);
    return file_;
}

// Starts from an empty, clean store. The reader passed to LoadRecordFile runs with mutex_ held, so
// it fills values_ directly instead of calling the setters.
void Preferences::Load() {
    values_.clear();
    dirty_ = false;
    if (file_.empty()) return;
    LoadRecordFile(file_, [this](const nlohmann::json& stored) {
        // Rejects the file before adding anything, so when LoadRecordFile calls this reader again
        // for the backup, the map is still empty.
        if (!stored.is_object()) return false;
        for (const auto& [key, value] : stored.items()) {
            // The form of the number picks the type: 3 loads as an int, 3.0 as a float.
            if (value.is_number_integer()) {
                if (std::optional<int> number = AsInt(value))
                    values_.emplace(key, *number);
                else
                    Log::Warning("prefs: \"" + key + "\" is out of the integer range; dropped");
            } else if (value.is_number_float()) {
                const double number = value.get<double>();
                // Checked as a double before narrowing: 1e39 is finite here but beyond the largest
                // float, about 3.4e38, and casting it would be undefined.
                if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) {
                    Log::Warning("prefs: \"" + key + "\" is out of the float range; dropped");
                    continue;
                }
                values_.emplace(key, static_cast<float>(number));
            } else if (value.is_string()) {
                values_.emplace(key, value.get<std::string>());
            } else {
                Log::Warning("prefs: \"" + key + "\" holds neither a number nor a string; dropped");
            }
        }
        // Accepted even if entries were dropped, so one bad value does not cost the others.
        // Dropped keys stay in the file until the next write.
        return true;
    });
}

// The pointer leads into the map, so it is valid only while the lock is held; callers copy the
// value out before returning.
const Preferences::Value* Preferences::FindLocked(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(mutex_);
    const Value* value = FindLocked(key);
    // No conversion: a key holding a float or a string gives the default.
    const int* number = value ? std::get_if<int>(value) : nullptr;
    return number ? *number : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(mutex_);
    const Value* value = FindLocked(key);
    if (!value) return defaultValue;
    if (const float* number = std::get_if<float>(value)) return *number;
    // A stored 3 reads as 3.0f, whereas GetInt does not convert the other way.
    if (const int* number = std::get_if<int>(value)) return static_cast<float>(*number);
    return defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(mutex_);
    const Value* value = FindLocked(key);
    const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) { Change(key, value); }

void Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity; the library would write null, which Load drops.
    if (!std::isfinite(value)) {
        Log::Error("prefs: refusing a non-finite value for \"" + std::string(key) + "\"");
        return;
    }
    Change(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) { Change(key, std::string(value)); }

void Preferences::Change(std::string_view key, Value value) {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it != values_.end()) {
        // Variants compare type as well as value, so replacing int 1 with float 1.0 counts as a
        // change and is written.
        if (it->second == value) return;
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    dirty_ = true;
    WriteThroughLocked();
}

bool Preferences::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return FindLocked(key) != nullptr;
}

void Preferences::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
    WriteThroughLocked();
}

void Preferences::DeleteAll() {
    std::lock_guard lock(mutex_);
    // An empty store may still be dirty, when the write after the last deletion failed; that case
    // goes on and tries the write again.
    if (values_.empty() && !dirty_) return;
    values_.clear();
    dirty_ = true;
    WriteThroughLocked();
}

bool Preferences::Save() {
    std::lock_guard lock(mutex_);
    return !dirty_ || WriteLocked();
}

bool Preferences::HasUnsavedChanges() const {
    std::lock_guard lock(mutex_);
    return dirty_;
}

void Preferences::WriteThroughLocked() {
    // The result is not needed here: on failure dirty_ stays set and Save can retry.
    if (batches_ == 0) WriteLocked();  // else written when the batch ends
}

// Batches may nest or overlap, hence a count and not a flag. The store must outlive the batch.
Preferences::WriteBatch::WriteBatch(Preferences& prefs) : prefs_(prefs) {
    std::lock_guard lock(prefs_.mutex_);
    ++prefs_.batches_;
}

Preferences::WriteBatch::~WriteBatch() {
    std::lock_guard lock(prefs_.mutex_);
    // With two batches alive, the first to end takes the count from 2 to 1 and writes nothing; the
    // second takes it to 0 and writes once, if something changed.
    if (--prefs_.batches_ == 0 && prefs_.dirty_) prefs_.WriteLocked();
}

bool Preferences::WriteLocked() {
    if (file_.empty()) {
        dirty_ = false;  // a store without a file lives in memory only
        return true;
    }
    // Runs with mutex_ held, so readers on other threads wait until the file is synced, and no
    // change can slip in before dirty_ is cleared.
    if (!WriteTextFileAtomic(file_, json::Write(ToJsonLocked()))) return false;
    dirty_ = false;
    return true;
}

// The map iterates in key order and ordered_json keeps insertion order, so the output is sorted by
// key. Floats are widened to double, so 0.1f is written as 0.10000000149011612, which narrows back
// to the same float.
nlohmann::ordered_json Preferences::ToJsonLocked() const {
    nlohmann::ordered_json stored = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values_)
        std::visit([&stored, &key](const auto& v) { stored[key] = v; }, value);
    return stored;
}

// Built from memory, so it includes changes not yet written.
nlohmann::ordered_json Preferences::Snapshot() const {
    std::lock_guard lock(mutex_);
    return ToJsonLocked();
}

}  // namespace engine
