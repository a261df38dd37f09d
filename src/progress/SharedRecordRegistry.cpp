/*
 * Keeps one process-wide table from instance id to live record, together with a tag for the
 * record's type. Registration fills it, lookups go either from id to record or from record to id,
 * and one mutex guards each access. The table does not own the records, so a record has to be
 * unregistered before it is destroyed, or lookups would return a dangling pointer.
 */
#include "progress/SharedRecordRegistry.h"

#include <map>
#include <mutex>
#include <string>

#include "engine/base/Log.h"

namespace {

struct Entry {
    void* record;
    const void* type;
};

struct Table {
    std::mutex mutex;
    std::map<std::int32_t, Entry> entries;
};

// Never destroyed: shared records live in function statics of their own and
// may unregister while the process winds down.
Table& Entries() {
    static Table* table = new Table;
    return *table;
}

}  // namespace

std::int32_t SharedRecordRegistry::InstanceIdFor(std::string_view resourcePath) {
    std::uint32_t hash = 2166136261u;
    // Reading bytes as unsigned keeps those above 0x7F from being sign-extended, which would
    // change the hash between platforms.
    for (unsigned char c : resourcePath) {
        hash ^= c;
        hash *= 16777619u;
    }
    // Clearing the top bit keeps the id non-negative: 0x80000005 becomes 5. A result of 0 would
    // mean "no record", so it becomes 1.
    const auto id = static_cast<std::int32_t>(hash & 0x7FFFFFFFu);
    return id == kNone ? 1 : id;
}

bool SharedRecordRegistry::RegisterEntry(void* record, Tag type, std::int32_t id) {
    if (id == kNone || !record) {
        engine::Log::Error("records: a shared record cannot be registered without an id");
        return false;
    }
    Table& table = Entries();
    std::lock_guard lock(table.mutex);
    // try_emplace leaves an existing entry untouched, so registering the same record under the
    // same id again succeeds and changes nothing.
    auto [it, inserted] = table.entries.try_emplace(id, Entry{record, type});
    if (!inserted && it->second.record != record) {
        engine::Log::Error("records: instance id " + std::to_string(id) + " is held by another record already");
        return false;
    }
    return true;
}

void SharedRecordRegistry::Unregister(const void* record) {
    Table& table = Entries();
    std::lock_guard lock(table.mutex);
    // Removes every id the record holds, as registration does not limit a record to one.
    std::erase_if(table.entries, [record](const auto& entry) { return entry.second.record == record; });
}

std::int32_t SharedRecordRegistry::IdOf(const void* record) {
    if (!record) return kNone;
    Table& table = Entries();
    std::lock_guard lock(table.mutex);
    for (const auto& [id, entry] : table.entries)
        if (entry.record == record) return id;
    return kNone;
}

void* SharedRecordRegistry::FindEntry(std::int32_t id, Tag type) {
    if (id == kNone) return nullptr;
    Table& table = Entries();
    std::lock_guard lock(table.mutex);
    auto it = table.entries.find(id);
    // The tag must match before Find casts the untyped pointer back to its type.
    if (it == table.entries.end() || it->second.type != type) return nullptr;
    return it->second.record;
}
