/*
 * Decides after a found word whether to praise it, and shows the praise for a moment. Update keeps
 * the clock, UserDidFoundAWord weighs the clock and the word count and hands a key to
 * ShowCompliment, and that writes the text, starts the pulse and schedules Clear.
 */
#include "play/ComplimentLabel.h"

#include <cmath>
#include <limits>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "events/EventManager.h"
#include "grid/InputEventManager.h"
#include "locale/LocalisationManager.h"
#include "puzzle/LevelWord.h"
#include "ui/animations/PulseAnimation.h"

namespace {
constexpr const char* kClearRoutine = "ClearCompliment";
constexpr std::size_t kLongWordLetters = 7;
}  // namespace

void ComplimentLabel::Awake() {
    _label = gameObject().GetComponentInChildren<engine::Label>(true);
    Clear();
}

void ComplimentLabel::OnEnable() {
    _subscriptions.Add(InputEventManager::UserDidSelectFirstCell,
                       [this](engine::GameObject& cell) { UserDidSelectFirstCell(cell); });
    _subscriptions.Add(EventManager::UserDidFoundAWord, [this](const LevelWord& word) { UserDidFoundAWord(word); });
}

void ComplimentLabel::OnDisable() { _subscriptions.Clear(); }

void ComplimentLabel::Update() {
    _timer += engine::Time::deltaTime();
    // Casting a float beyond the int32 range is undefined, so the seconds stop at the maximum. As
    // a float that maximum rounds up to 2147483648, hence >= and not >.
    const float whole = std::floor(_timer);
    _secondsPassed = whole >= static_cast<float>(std::numeric_limits<std::int32_t>::max())
                         ? std::numeric_limits<std::int32_t>::max()
                         : static_cast<std::int32_t>(whole);
}

// Starts a new run only; the number of praises already shown in the level is kept, so the limit
// still holds.
void ComplimentLabel::Reset() {
    _secondsPassed = 0;
    _timer = 0;
    _numbersOfWordFoundInRaw = 0;
}

void ComplimentLabel::UserDidSelectFirstCell(engine::GameObject&) {
    CancelInvoke(kClearRoutine);
    Clear();
}

// Needs a non-empty list, as there is no key to return otherwise; both callers check this first.
const std::string& ComplimentLabel::Pick(const std::vector<std::string>& keys) const {
    const int index = engine::Random::Shared().Range(0, static_cast<int>(keys.size()));
    return keys[static_cast<std::size_t>(index)];
}

// Short words found at 4, 9 and 14 s have k = 0, 1 and 2: no praise, a two-in-a-row praise, then
// the three-in-a-row one. A praise does not restart the run, so a fourth word has k = 3 and can
// only earn a long-word praise until a short word after 45 s resets it. That word is not counted
// in the new run.
void ComplimentLabel::UserDidFoundAWord(const LevelWord& word) {
    if (_numberOfComplimentsShowInLevel >= MAX_NUMBER_OF_COMPLIMENTS_PER_LEVEL) return;
    const std::int32_t s = _secondsPassed;
    const std::int32_t k = _numbersOfWordFoundInRaw;
    _numbersOfWordFoundInRaw = k + 1;
    if (s < 16) {
        if (k == 2) return ShowCompliment(kThreeInARowCompliment);
        if (k == 1 && !towInARawComboCompliments.empty()) return ShowCompliment(Pick(towInARawComboCompliments));
    } else if (k == 2 && s < 26) {
        return ShowCompliment(kThreeInARowCompliment);
    }
    if (word.Word.size() > kLongWordLetters && !longWordCompliments.empty())
        ShowCompliment(Pick(longWordCompliments));
    else if (s > 45)
        Reset();
}

void ComplimentLabel::ShowCompliment(const std::string& key) {
    ++_numberOfComplimentsShowInLevel;
    _showing = key;
    if (engine::Label* label = _label.Get()) label->SetText(LocalisationManager::GetLocalisedText(key));
    auto* pulse = GetComponent<PulseAnimation>();
    if (!pulse) pulse = &gameObject().AddComponent<PulseAnimation>();
    pulse->SingleLoopAnimation({kPulseScale, kPulseScale, kPulseScale}, ANIMATION_DURATION, true);
    // Restarts the wait, so a praise shown 1.5 s after another still gets its full 2 s.
    CancelInvoke(kClearRoutine);
    Invoke(kClearRoutine, kShowSeconds, [this] { Clear(); });
}

void ComplimentLabel::Clear() {
    _showing.clear();
    if (engine::Label* label = _label.Get()) label->SetText("");
}
