#pragma once
// The keys of "gamedata.json", in the order they are written. Each one knows
// how to write its value from the player record and how to read it back over
// the record through the part that holds it. A new saved field is one more
// entry here; keys of a later version go after "_coins", so older files and
// older games still read each other's files.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine::json {
class FieldReader;
}

class GameData;

struct GameDataKey {
    std::string name;
    nlohmann::ordered_json (*write)(const GameData& data);
    // Leaves the field alone when the key is absent or unusable (the reader logs and counts that).
    void (*read)(GameData& data, engine::json::FieldReader& reader, std::string_view key);
};

const std::vector<GameDataKey>& GameDataKeys();
