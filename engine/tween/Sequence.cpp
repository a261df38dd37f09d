/*
 * Turns the chained building calls on a Sequence handle into edits of the SequenceCore behind it.
 * A call first checks that the handle still leads to a live sequence core, then resolves a tween
 * argument to its own core and hands it over. The core decides whether the change is allowed; its
 * bool result is dropped here, so a refused call still returns the handle and the chain goes on.
 */
#include "engine/tween/Sequence.h"

#include "engine/base/Log.h"
#include "engine/tween/SequenceCore.h"

namespace engine {
namespace {
detail::SequenceCore* AsSequence(const std::shared_ptr<detail::TweenCore>& core) {
    return core && core->kind == detail::TweenCore::Kind::Sequence ? static_cast<detail::SequenceCore*>(core.get())
                                                                    : nullptr;
}

// An inactive tween gives null here, which SequenceCore::Insert and Prepend refuse, so the
// timeline stays as it was.
std::shared_ptr<detail::TweenCore> Child(const Tween& tween) {
    auto core = tween.Core();
    if (!core) Log::Warning("Tween sequence: added a tween that is no longer active");
    return core;
}
}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    if (auto* s = AsSequence(Core())) s->Append(Child(tween));
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    if (auto* s = AsSequence(Core())) s->Prepend(Child(tween));
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto* s = AsSequence(Core())) s->Join(Child(tween));
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    if (auto* s = AsSequence(Core())) s->Insert(atSeconds, Child(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = AsSequence(Core())) s->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* s = AsSequence(Core())) s->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(Callback call) {
    // Placed at the present end, so the length does not grow.
    if (auto* s = AsSequence(Core())) s->InsertCallback(s->duration, std::move(call));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, Callback call) {
    if (auto* s = AsSequence(Core())) s->InsertCallback(atSeconds, std::move(call));
    return *this;
}

}  // namespace engine
