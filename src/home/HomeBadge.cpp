/*
 * Settles the record in Awake, so that Start can dereference it for Removed.
 */
#include "home/HomeBadge.h"

#include "engine/core/GameObject.h"
#include "progress/GameData.h"

void HomeBadge::Awake() {
    if (!_gameData) _gameData = &GameData::Shared();
}

void HomeBadge::Start() {
    if (Removed(*_gameData)) engine::Destroy(&gameObject());
}
