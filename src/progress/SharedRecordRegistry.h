#pragma once
// The "instanceID" of a shared record: what a saved reference to it holds.
//
// A shared record is identified by the resource path it is loaded from, so the
// id is the FNV-1a hash of that path folded into 1..2^31-1: the same in every
// run, on every machine and in every build, and unaffected by load order.
// 0 designates no record. "GameData/LevelCompleteStarsProgressionData" is
// always the same number; a category's id is that of "Categories/IT/<name>".
//
// Shared records register themselves once loaded; a saved id is turned back
// into the live record of the expected type with Find. An id nobody holds (a
// record not loaded yet, or a file from elsewhere) finds nothing.
#include <cstdint>
#include <string_view>

class SharedRecordRegistry {
public:
    SharedRecordRegistry() = delete;

    static constexpr std::int32_t kNone = 0;

    // The stable id of the record loaded from `resourcePath`; never kNone.
    static std::int32_t InstanceIdFor(std::string_view resourcePath);

    // Makes `record` the holder of `id`. False (logged) when the id is kNone or
    // another record holds it already; the first holder then stays.
    template <class T>
    static bool Register(T& record, std::int32_t id) {
        return RegisterEntry(&record, TypeTag<T>(), id);
    }
    // Drops the record's id, if it has one (a record that goes away).
    static void Unregister(const void* record);

    // The id `record` is registered under; kNone for null or unregistered.
    static std::int32_t IdOf(const void* record);

    // The record holding `id` when it is a T; null otherwise.
    template <class T>
    static T* Find(std::int32_t id) {
        return static_cast<T*>(FindEntry(id, TypeTag<T>()));
    }

private:
    // One address per record type; unlike typeid it needs no complete type,
    // so a reference can be resolved where its type is only declared.
    using Tag = const void*;
    template <class T>
    static Tag TypeTag() {
        static const char tag = 0;
        return &tag;
    }

    static bool RegisterEntry(void* record, Tag type, std::int32_t id);
    static void* FindEntry(std::int32_t id, Tag type);
};
