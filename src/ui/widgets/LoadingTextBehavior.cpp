/*
 * Start launches a routine that wakes at a fixed step and either adds a dot to the label or resets
 * its text, as the counter decides.
 */
#include "ui/widgets/LoadingTextBehavior.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"

void LoadingTextBehavior::Awake() {
    _textLabel = GetComponent<engine::Label>();
    if (!_textLabel) engine::Log::Error("LoadingTextBehavior on \"" + gameObject().Path() + "\" has no label");
}

void LoadingTextBehavior::Start() {
    if (_textLabel) StartRoutine(AnimateDots());
}

engine::Routine LoadingTextBehavior::AnimateDots() {
    co_await engine::WaitForSeconds{kStepSeconds};
    for (;;) {
        engine::Label* label = _textLabel.Get();
        // The label may have gone during the wait, so the reference is resolved anew at each step.
        if (!label) co_return;
        // After a reset the shared increment below leaves the counter at 1, not 0, so later rounds
        // add two dots where the first adds three.
        if (_numbersOfIterations == 3) {
            _numbersOfIterations = 0;
            label->SetText("Loading");
        } else {
            label->SetText(label->text() + ".");
        }
        ++_numbersOfIterations;
        co_await engine::WaitForSeconds{kStepSeconds};
    }
}
