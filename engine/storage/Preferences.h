#pragma once
// The key-value preferences store: small flags, counters and names.
//
// Values are integers, floats or strings; a key holds one of them. Reading an
// absent key, or a key holding another type, gives the default (0, 0.0f or "").
//
// Stored as one JSON object in "prefs.json" in the data folder. Every change
// is written through at once (atomically), so a crash never loses one; setting
// a key to the value it already holds writes nothing. When a write fails the
// change is kept in memory and Save() - called by the main loop at the end of
// each frame and on pause and quit - tries again.
//
// A preferences file that cannot be read is logged, kept aside as
// "prefs.json.corrupt" and the store starts empty.

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Preferences {
public:
    static constexpr std::string_view kFileName = "prefs.json";

    // The process-wide store, opened at the data folder on first use.
    static Preferences& Shared();
    // Points the shared store at the current data folder again, reloading
    // (after DataFolder::Set, and between tests).
    static void ReopenShared();

    // An empty store that lives only in memory until Open is called.
    Preferences() = default;
    // A store backed by `file`, loaded at once.
    explicit Preferences(std::filesystem::path file);

    ~Preferences();  // saves what is still pending

    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // Saves what is pending to the current file, then loads `file` instead.
    void Open(std::filesystem::path file);
    std::filesystem::path File() const;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;  // integers read as floats too
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);  // NaN and infinities are refused (logged)
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes pending changes; true when nothing is left pending.
    bool Save();

    // While one lives, changes are kept in memory and written once when the
    // last one ends (Save, Open and the destructor still write at once) (the launch sets a handful of keys; one write instead of
    // one each keeps them off the path to the first frame).
    class WriteBatch {
    public:
        explicit WriteBatch(Preferences& prefs);
        ~WriteBatch();
        WriteBatch(const WriteBatch&) = delete;
        WriteBatch& operator=(const WriteBatch&) = delete;

    private:
        Preferences& prefs_;
    };
    bool HasUnsavedChanges() const;

    // Every key and value in key order, as stored (for the automation dump).
    nlohmann::ordered_json Snapshot() const;

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    void Change(std::string_view key, Value value);
    bool WriteLocked();
    void WriteThroughLocked();
    nlohmann::ordered_json ToJsonLocked() const;
    const Value* FindLocked(std::string_view key) const;

    mutable std::mutex mutex_;
    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
    int batches_ = 0;  // live WriteBatch objects
};

}  // namespace engine
