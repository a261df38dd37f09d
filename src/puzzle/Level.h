#pragma once
// A level: the letter table, every word placed in it (listed and hidden) and
// its theme. Shipped levels and the level in play share this saved form; the
// table itself is saved as one entry per cell plus the two sizes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "puzzle/LetterTable.h"
#include "puzzle/LevelPackage.h"
#include "puzzle/LevelWord.h"

class Level {
public:
    // Bounds a damaged record's sizes so it cannot ask for a huge table.
    static constexpr std::int32_t kMaxTableSide = 1024;

    Level() = default;
    Level(const Level&) = default;
    Level& operator=(const Level&) = default;
    virtual ~Level() = default;

    // Sets Table, Words and levelArgument; nothing else.
    void Init(LetterTable table, std::vector<LevelWord> words, std::string levelArgument);

    std::optional<LetterTable> Table;  // absent until set or read
    std::vector<LevelWord> Words;
    std::string levelArgument;

    // Distinct texts among the entries of Words whose availability is not
    // Hidden: the listed words a player has to find.
    std::int32_t GetNumberOfNonHiddenWordToFind() const;

    // Table -> entries and sizes (row-major); nothing when Table is absent, so
    // the entries already held are written unchanged.
    void OnBeforeSerialize() const;
    // Entries and sizes -> a fresh table of code 0; each entry then sets its
    // cell, later entries winning. Entries outside the sizes are logged and dropped.
    void OnAfterDeserialize();

    // The saved object; runs the before-writing hook first.
    nlohmann::ordered_json ToJson() const;
    std::string ToJsonText() const;
    // Reads the keys present over this record, then runs the after-reading hook.
    // The table is mirrored into its entries first, so a text without table
    // keys rebuilds the table as it was instead of from stale entries.
    // A value that is not an object is logged and changes nothing (false).
    bool ReadJsonOver(const nlohmann::json& object);
    // A text that does not parse (logged with `what`) leaves the record unchanged.
    bool ReadJsonText(std::string_view text, std::string_view what);

    const std::vector<LevelPackage>& SerializableTable() const { return _serializableTable; }
    std::int32_t TableSizeX() const { return _tableSizeX; }
    std::int32_t TableSizeY() const { return _tableSizeY; }

protected:
    // Each record appends its own keys after its base's, in declaration order.
    virtual void WriteFields(nlohmann::ordered_json& out) const;
    virtual void ReadFields(const nlohmann::json& object);

private:
    // The saved mirror of Table, refreshed by every write (hence mutable).
    mutable std::vector<LevelPackage> _serializableTable;
    mutable std::int32_t _tableSizeX = 0;
    mutable std::int32_t _tableSizeY = 0;
};
