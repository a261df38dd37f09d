/*
 * Draws a bar each time the bot's find is announced while this component is enabled. The grid
 * turns the word into its cells, and only the first and last of them are needed to place the bar.
 */
#include "match/MultiplayerBotLineDrawer.h"

#include "engine/base/Log.h"
#include "events/MultiplayerEventManager.h"
#include "grid/GridUtility.h"
#include "match/MultiplayerGameData.h"
#include "puzzle/LevelWord.h"

void MultiplayerBotLineDrawer::OnEnable() {
    botSubscriptions_.Add(MultiplayerEventManager::BootDidFoundAWord,
                          [this](const LevelWord& word) { BootDidFoundAWord(word); });
}

void MultiplayerBotLineDrawer::OnDisable() { botSubscriptions_.Clear(); }

void MultiplayerBotLineDrawer::BootDidFoundAWord(const LevelWord& word) {
    GridUtility* grid = gridUtility();
    if (!grid) {
        engine::Log::Error("MultiplayerBotLineDrawer: no grid in the scene; the bot's bar is not drawn");
        return;
    }
    const GridUtility::CellList cells = grid->GetGameobjectForWord(word);
    // An empty cell list and a reference that yields no object both become null, so the one check
    // below covers both. front() and back() must not be called on an empty list.
    engine::GameObject* first = cells.empty() ? nullptr : cells.front().Get();
    engine::GameObject* last = cells.empty() ? nullptr : cells.back().Get();
    if (!first || !last) {
        engine::Log::Warning("MultiplayerBotLineDrawer: \"" + word.Word + "\" has no cells on the table");
        return;
    }
    DrawALineOnObjects(*first, *last, MultiplayerGameData::botPlayerColor());
}
