/*
 * Carries out the calls on a Tween handle by locking the weak pointer and working on the TweenCore
 * behind it. Settings and queries go through Live and do nothing, or return a neutral value, when
 * the core is gone or killed. Playback controls go through Root, which also turns away tweens
 * nested in a sequence, since the sequence sets their position.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/ValueTween.h"

namespace engine {

using detail::TweenCore;

// A killed core may still be held by someone for a while, so killed is checked as well as the
// lock. The result is a raw pointer that does not itself keep the core alive.
detail::TweenCore* Tween::Live() const {
    TweenCore* core = core_.lock().get();  // the owner keeps it alive past this call
    return core && !core->killed ? core : nullptr;
}

std::shared_ptr<detail::TweenCore> Tween::Core() const {
    auto core = core_.lock();
    return core && !core->killed ? core : nullptr;
}

// Null means the caller must do nothing: either the handle is inactive, which is silent, or the
// tween is nested, which logs a warning.
std::shared_ptr<detail::TweenCore> Tween::Root(const char* what) const {
    auto core = Core();
    if (core && core->parent) {
        Log::Warning(std::string("Tween: ") + what + " ignored on a tween inside a sequence");
        return nullptr;
    }
    return core;
}

namespace {
// Settings that move a nested tween on its sequence's timeline are frozen.
bool TimingFrozen(const TweenCore& core, const char* what) {
    if (!core.parent) return false;
    Log::Warning(std::string("Tween: ") + what + " ignored on a tween inside a sequence");
    return true;
}
}  // namespace

Tween& Tween::SetDelay(float seconds) {
    if (auto* c = Live(); c && !TimingFrozen(*c, "SetDelay")) c->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto* c = Live()) c->ease = ease;
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshoot) {
    if (auto* c = Live()) { c->ease = ease; c->overshoot = overshoot; }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* c = Live(); c && !TimingFrozen(*c, "SetLoops")) {
        // Anything below zero becomes -1 for endless, and 0 becomes one pass.
        c->loops = loops < 0 ? -1 : std::max(loops, 1);
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    // The cast gives null for an inactive handle and for a sequence, which is no value tween, so
    // both are ignored without a warning.
    if (auto* v = dynamic_cast<detail::ValueCoreBase*>(Live())) {
        if (v->started) Log::Warning("Tween: SetRelative ignored once the tween has started");
        else v->relative = relative;
    }
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (auto* c = Live()) c->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    if (auto* c = Live()) c->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetSnapping(bool snapping) {
    if (auto* v = dynamic_cast<detail::ValueCoreBase*>(Live())) v->snapping = snapping;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (auto* c = Live()) c->id = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    // A null target unties the tween, so it no longer ends with an object.
    if (auto* c = Live()) c->Link(target);
    return *this;
}

Tween& Tween::From() {
    auto* v = dynamic_cast<detail::ValueCoreBase*>(Live());
    if (v && !v->FromCurrent()) Log::Warning("Tween: From ignored once the tween has started");
    return *this;
}

namespace {
// FromValue refuses a start whose type differs from the tween's, so From(float) on a Vec3 tween
// only warns.
template <class T>
void ApplyFrom(TweenCore* core, T start) {
    if (core && !detail::FromValue(*core, start))
        Log::Warning("Tween: From ignored (started already, or a value of another type)");
}
}  // namespace

Tween& Tween::From(float start) { ApplyFrom(Live(), start); return *this; }
Tween& Tween::From(Vec2 start) { ApplyFrom(Live(), start); return *this; }
Tween& Tween::From(Vec3 start) { ApplyFrom(Live(), start); return *this; }
Tween& Tween::From(Color start) { ApplyFrom(Live(), start); return *this; }

Tween& Tween::OnStart(Callback call) { if (auto* c = Live()) c->onStart = std::move(call); return *this; }
Tween& Tween::OnUpdate(Callback call) { if (auto* c = Live()) c->onUpdate = std::move(call); return *this; }
Tween& Tween::OnStepComplete(Callback call) { if (auto* c = Live()) c->onStepComplete = std::move(call); return *this; }
Tween& Tween::OnComplete(Callback call) { if (auto* c = Live()) c->onComplete = std::move(call); return *this; }
Tween& Tween::OnKill(Callback call) { if (auto* c = Live()) c->onKill = std::move(call); return *this; }
Tween& Tween::OnRewind(Callback call) { if (auto* c = Live()) c->onRewind = std::move(call); return *this; }

// Play and Pause flip the flag without raising generation, so when called from a callback the move
// under way still finishes.
void Tween::Play() { if (auto c = Root("Play")) c->playing = true; }
void Tween::Pause() { if (auto c = Root("Pause")) c->playing = false; }
void Tween::Restart(bool includeDelay) { if (auto c = Root("Restart")) c->Restart(includeDelay); }
void Tween::Rewind() { if (auto c = Root("Rewind")) c->Rewind(); }
void Tween::Complete() { if (auto c = Root("Complete")) c->Complete(); }
void Tween::Goto(float seconds, bool andPlay) { if (auto c = Root("Goto")) c->Goto(seconds, andPlay); }
void Tween::PlayBackwards() { if (auto c = Root("PlayBackwards")) c->PlayBackwards(); }
void Tween::PlayForward() { if (auto c = Root("PlayForward")) c->PlayForward(); }

void Tween::Kill(bool complete) {
    // Holds the core: a callback run by Complete may drop every other owner.
    auto core = Root("Kill");
    if (!core) return;
    // With autoKill on, Complete normally kills the core itself and the Kill below returns at
    // once; with it off, that Kill ends the tween.
    if (complete) core->Complete();
    core->Kill(false);
}

bool Tween::IsActive() const { return Live() != nullptr; }

// A finished tween that stays alive counts as playing only if it is set to run backwards. A tween
// waiting out its delay counts as playing.
bool Tween::IsPlaying() const {
    const TweenCore* c = Live();
    return c && c->playing && !(c->complete && !c->backwards);
}

bool Tween::IsComplete() const {
    const TweenCore* c = Live();
    return c && c->complete;
}

bool Tween::IsBackwards() const {
    const TweenCore* c = Live();
    return c && c->backwards;
}

float Tween::Elapsed(bool includeLoops) const {
    const TweenCore* c = Live();
    if (!c) return 0;
    if (includeLoops || c->duration <= 0) return static_cast<float>(c->position);
    // At the end of a loop fmod gives 0, so the full length is returned instead: with 0.5 s loops,
    // position 1.2 gives 0.2 but position 1.0 gives 0.5.
    const double within = std::fmod(c->position, c->duration);
    return static_cast<float>(within <= kTimeEpsilon && c->position > 0 ? c->duration : within);
}

float Tween::Duration(bool includeLoops) const {
    const TweenCore* c = Live();
    if (!c) return 0;
    if (!includeLoops) return static_cast<float>(c->duration);
    // A zero-length endless tween returns 0, not -1, because it plays a single pass.
    return c->loops < 0 && c->duration > 0 ? -1.0f : static_cast<float>(c->FullDuration());
}

int Tween::CompletedLoops() const {
    const TweenCore* c = Live();
    if (!c) return 0;
    // A zero-length tween stays at position 0, so its passes are counted from complete instead.
    if (c->duration <= 0) return c->complete ? std::max(c->loops, 1) : 0;
    // Position 1.2 with 0.5 s loops gives floor(2.4), so 2; the slack still counts a loop whose
    // end was missed by rounding.
    return static_cast<int>(std::floor(c->position / c->duration + kTimeEpsilon));
}

std::string Tween::Id() const {
    const TweenCore* c = Live();
    return c ? c->id : std::string{};
}

// Compares shared ownership, not pointers, so two handles to one tween stay equal after it is
// gone, and two empty handles are equal.
bool Tween::operator==(const Tween& other) const {
    return !core_.owner_before(other.core_) && !other.core_.owner_before(core_);
}

}  // namespace engine
