#pragma once
// A short praise over the game screen for words found quickly one after
// another or for a long word; at most three per level (per scene).
//
// With s the whole seconds since the scene started or since the last reset,
// and k the words found since then before this one:
//   s < 16:           k = 2 "comp_combo_04", k = 1 one of the two-in-a-row praises
//   16 <= s < 26:     k = 2 "comp_combo_04"
//   otherwise:        a word of more than 7 letters gets a long-word praise;
//                     else past 45 s the count and the clock start again.
// The clock is not wrapped at a minute: words found a minute apart are no combo.
// A praise pulses in (to 1.2 over 0.4 s, then back at once) and is cleared
// 2 s later, or as soon as a new drag starts.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine
class LevelWord;

class ComplimentLabel : public engine::Component {
public:
    static constexpr std::int32_t MAX_NUMBER_OF_COMPLIMENTS_PER_LEVEL = 3;
    static constexpr float ANIMATION_DURATION = 0.4f;
    static constexpr float kShowSeconds = 2.0f;
    static constexpr float kPulseScale = 1.2f;

    std::vector<std::string> towInARawComboCompliments{"comp_combo_01", "comp_combo_02", "comp_combo_03"};
    std::vector<std::string> longWordCompliments{"comp_combo_06", "comp_combo_05"};
    static constexpr const char* kThreeInARowCompliment = "comp_combo_04";

    // Handlers (subscribed while enabled).
    void UserDidSelectFirstCell(engine::GameObject& cell);
    void UserDidFoundAWord(const LevelWord& word);

    // Shows the localised text of `key`.
    void ShowCompliment(const std::string& key);
    void Reset();

    std::int32_t numberOfComplimentsShowInLevel() const { return _numberOfComplimentsShowInLevel; }
    std::int32_t numbersOfWordFoundInRaw() const { return _numbersOfWordFoundInRaw; }
    std::int32_t secondsPassed() const { return _secondsPassed; }
    // The key of the praise showing now; empty when none shows.
    const std::string& showing() const { return _showing; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void Clear();
    const std::string& Pick(const std::vector<std::string>& keys) const;

    engine::Ref<engine::Label> _label;
    float _timer = 0;
    std::int32_t _numbersOfWordFoundInRaw = 0;
    std::int32_t _secondsPassed = 0;
    std::int32_t _numberOfComplimentsShowInLevel = 0;
    std::string _showing;
    engine::Subscriptions _subscriptions;
};
