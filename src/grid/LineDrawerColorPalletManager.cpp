/*
 * Hands out bar colours from a working copy of the configured palette and remembers the last one
 * given. Picking leaves the copy as it is; a found word reports the remembered colour and then
 * removes it. This relies on the word event arriving before another colour is picked, since the
 * event carries no colour of its own.
 */
#include "grid/LineDrawerColorPalletManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "events/EventManager.h"
#include "grid/LevelColorPallet.h"
#include "grid/LevelUIConfiguration.h"
#include "progress/GameplayData.h"

void LineDrawerColorPalletManager::Awake() { _levelUIConfiguration = &LevelUIConfiguration::Load(); }

void LineDrawerColorPalletManager::OnEnable() {
    subscriptions_.Add(EventManager::UserDidFoundAWord, [this](const LevelWord& word) { UserFoundAWord(word); });
}

void LineDrawerColorPalletManager::OnDisable() { subscriptions_.Clear(); }

void LineDrawerColorPalletManager::Start() { InitColorPallet(); }

const std::vector<engine::Color>& LineDrawerColorPalletManager::FullPallet() const {
    // Covers a call made before Awake has stored the configuration.
    const LevelUIConfiguration& configuration = _levelUIConfiguration ? *_levelUIConfiguration : LevelUIConfiguration::Load();
    return configuration.levelColorPallet->colorsPallet;
}

void LineDrawerColorPalletManager::InitColorPallet() {
    // Assigns the whole list afresh, so a repeated call drops earlier removals and subtracts only
    // the level's used colours.
    _colorsPalletToUse = FullPallet();
    if (!level) return;
    for (const engine::Color& used : level->ColorsUsed)
        if (auto it = std::find(_colorsPalletToUse.begin(), _colorsPalletToUse.end(), used); it != _colorsPalletToUse.end())
            _colorsPalletToUse.erase(it);
}

engine::Color LineDrawerColorPalletManager::GetRandomColorToUse() {
    if (_colorsPalletToUse.empty()) {
        // More words than colours: repeating a colour beats a bar without one.
        engine::Log::Info("LineDrawerColorPalletManager: every colour is in use, starting over with the whole palette");
        _colorsPalletToUse = FullPallet();
    }
    if (_colorsPalletToUse.empty()) return _lastColorUsed;  // the palette record never is; kept safe anyway
    // The upper bound is the size itself and must be exclusive: five colours give indices 0 to 4.
    const int pick = engine::Random::Shared().Range(0, static_cast<int>(_colorsPalletToUse.size()));
    _lastColorUsed = _colorsPalletToUse[static_cast<std::size_t>(pick)];
    return _lastColorUsed;
}

void LineDrawerColorPalletManager::UserFoundAWord(const LevelWord&) {
    if (LinewDrawerDidUseColor.HandlerCount() > 0) LinewDrawerDidUseColor.Raise(_lastColorUsed);
    // Removes one entry at most; a palette holding the same colour twice can still offer the
    // other.
    if (auto it = std::find(_colorsPalletToUse.begin(), _colorsPalletToUse.end(), _lastColorUsed); it != _colorsPalletToUse.end())
        _colorsPalletToUse.erase(it);
}
