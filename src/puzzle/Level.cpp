/*
 * Carries a level between play and its saved JSON record, and counts the words to find. The table
 * is not written directly. OnBeforeSerialize copies it into a list of cell entries plus two sizes,
 * which WriteFields puts out after the words and the theme. Reading goes the other way: ReadFields
 * fills that mirror and OnAfterDeserialize builds a new table from it. ReadJsonOver runs both
 * hooks around ReadFields, so a partial record is merged over the level already held.
 */
#include "puzzle/Level.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/storage/Json.h"
#include "puzzle/PuzzleJson.h"

namespace {
const std::string& WordsKey() { static const std::string key = engine::json::BackingField("Words"); return key; }

// A size is only taken when a table of it can be built; otherwise the size
// held before stays, like any other unusable value.
void ReadTableSide(const nlohmann::json& object, const char* key, std::int32_t& side) {
    std::int32_t read = 0;
    if (!PuzzleJson::ReadInt32(object, key, read)) return;
    // Both ends are accepted: 0 and 1024 pass, while -1 and 1025 are logged and leave a held size
    // of, say, 8 as it was.
    if (read < 0 || read > Level::kMaxTableSide) {
        PuzzleJson::LogSkipped(key, "table size " + std::to_string(read) + " out of range");
        return;
    }
    side = read;
}
}  // namespace

void Level::Init(LetterTable table, std::vector<LevelWord> words, std::string levelArgument) {
    Table = std::move(table);
    Words = std::move(words);
    this->levelArgument = std::move(levelArgument);
}

std::int32_t Level::GetNumberOfNonHiddenWordToFind() const {
    // Finds are kept by text, so two listed entries of one text are one word
    // to find; counting entries would leave such a level short of completion.
    std::set<std::string_view> texts;
    // The views point into the strings of Words, which stay put while the set lives. CAT listed in
    // full, CAT partly hidden and a hidden DOG give 1.
    for (const LevelWord& word : Words)
        if (word.Availability != WordStatus::Hidden) texts.insert(word.Word);
    return static_cast<std::int32_t>(texts.size());
}

void Level::OnBeforeSerialize() const {
    if (!Table) return;
    _tableSizeX = Table->Rows();
    _tableSizeY = Table->Columns();
    std::vector<LevelPackage> entries;
    // Each side is widened before multiplying, so the product is not computed in 32 bits.
    entries.reserve(static_cast<std::size_t>(_tableSizeX) * static_cast<std::size_t>(_tableSizeY));
    for (std::int32_t x = 0; x < _tableSizeX; ++x)
        for (std::int32_t y = 0; y < _tableSizeY; ++y) entries.emplace_back(x, y, (*Table)(x, y));
    _serializableTable = std::move(entries);
}

void Level::OnAfterDeserialize() {
    // Sizes mirrored from a table given to Init never passed through ReadTableSide, so they are
    // bounded here as well.
    LetterTable table(std::clamp(_tableSizeX, 0, kMaxTableSide), std::clamp(_tableSizeY, 0, kMaxTableSide));
    std::size_t rejected = 0;
    for (const LevelPackage& entry : _serializableTable)
        if (!table.Set(entry.x, entry.y, entry.letter)) ++rejected;
    if (rejected > 0)
        engine::Log::Error("level record: " + std::to_string(rejected) + " table entries lie outside " +
                           std::to_string(table.Rows()) + " x " + std::to_string(table.Columns()) +
                           " and were dropped");
    // Table is set even when the record had no table keys. With none held before, sizes 0 and 0
    // give an empty table, so a successful read never leaves Table absent.
    Table = std::move(table);
}

nlohmann::ordered_json Level::ToJson() const {
    OnBeforeSerialize();
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    WriteFields(out);
    return out;
}

std::string Level::ToJsonText() const { return engine::json::Write(ToJson()); }

bool Level::ReadJsonOver(const nlohmann::json& object) {
    if (!object.is_object()) {
        engine::Log::Warning(std::string("level record: expected an object, found ") + object.type_name());
        return false;
    }
    // Has to run before ReadFields; afterwards it would overwrite the entries just read with the
    // old table.
    OnBeforeSerialize();
    ReadFields(object);
    OnAfterDeserialize();
    return true;
}

bool Level::ReadJsonText(std::string_view text, std::string_view what) {
    std::optional<nlohmann::json> parsed = engine::json::Parse(text, what);
    return parsed && ReadJsonOver(*parsed);
}

void Level::WriteFields(nlohmann::ordered_json& out) const {
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (const LevelPackage& entry : _serializableTable) entries.push_back(entry.ToJson());
    out[WordsKey()] = LevelWord::ListToJson(Words);
    out["levelArgument"] = levelArgument;
    out["_serializableTable"] = std::move(entries);
    out["_tableSizeX"] = _tableSizeX;
    out["_tableSizeY"] = _tableSizeY;
}

void Level::ReadFields(const nlohmann::json& object) {
    LevelWord::ReadListOver(object, WordsKey(), Words);
    PuzzleJson::ReadString(object, "levelArgument", levelArgument);
    if (const nlohmann::json* entries = PuzzleJson::FindArray(object, "_serializableTable")) {
        // Entries read replace the held ones as a whole. An empty array therefore leaves a blank
        // table of the current sizes, whereas an absent key keeps the old letters.
        std::vector<LevelPackage> read;
        read.reserve(entries->size());
        for (const nlohmann::json& element : *entries) {
            LevelPackage entry;
            if (LevelPackage::FromJson(element, entry)) read.push_back(entry);
        }
        _serializableTable = std::move(read);
    }
    // Each size is read independently of the entries. If a 5 x 4 table meets a record holding only
    // _tableSizeX = 3, the old 20 entries stay and the 8 in rows 3 and 4 are dropped on
    // rebuilding.
    ReadTableSide(object, "_tableSizeX", _tableSizeX);
    ReadTableSide(object, "_tableSizeY", _tableSizeY);
}
