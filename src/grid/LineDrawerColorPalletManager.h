#pragma once
// The colours of the selection bars: within a level no colour is used twice.
// The free list starts as the configured palette minus the colours a resumed
// level already shows (GameplayData::ColorsUsed); a colour leaves it only when
// a listed word is found with it, so the bars that vanish give nothing back.
// A level with more words than colours starts over with the whole palette
// rather than fail.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "events/LineColorEvents.h"
#include "grid/ILineColor.h"

class GameplayData;
class LevelUIConfiguration;
class LevelWord;

class LineDrawerColorPalletManager : public engine::Component, public ILineColor {
public:
    // The colour of the bar just kept has been used for a found word.
    static constexpr engine::Event<const engine::Color&>& LinewDrawerDidUseColor = LineColorEvents::LinewDrawerDidUseColor;

    // The level in play, handed by the scene template; without one no colour
    // counts as shown already.
    const GameplayData* level = nullptr;

    // The free list from the palette, minus the level's ColorsUsed (first equal entry each).
    void InitColorPallet();
    // One free colour, uniformly at random; remembered as the last colour used.
    engine::Color GetRandomColorToUse() override;
    // Handler of UserDidFoundAWord: reports the last colour and takes it off the free list.
    void UserFoundAWord(const LevelWord& word);

    const std::vector<engine::Color>& colorsPalletToUse() const { return _colorsPalletToUse; }
    engine::Color lastColorUsed() const { return _lastColorUsed; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;  // InitColorPallet

private:
    const std::vector<engine::Color>& FullPallet() const;

    LevelUIConfiguration* _levelUIConfiguration = nullptr;
    std::vector<engine::Color> _colorsPalletToUse;
    engine::Color _lastColorUsed = engine::Color::White();
    engine::Subscriptions subscriptions_;
};
