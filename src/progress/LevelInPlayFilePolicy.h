#pragma once
// Whether the level a scene plays is the classic level kept in
// "levelData.json". A game scene's play context answers it (from the scene's
// play mode) for the saves made outside the scene's components; a scene that
// carries no answer keeps no level in that file.
class LevelInPlayFilePolicy {
public:
    virtual ~LevelInPlayFilePolicy() = default;
    virtual bool KeepsLevelInPlayFile() const = 0;
};
