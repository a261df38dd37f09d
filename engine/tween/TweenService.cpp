/*
 * Owns the root tweens and steps them once a frame. Add puts a new tween in roots_, or in added_
 * while Update is walking roots_; Sweep then merges the two lists and drops tweens that were
 * killed or adopted by a sequence. Killed and adopted entries can stay listed until a sweep, so
 * the counting and killing code skips them itself.
 */
#include "engine/tween/TweenService.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace engine::detail {

TweenService& TweenService::Instance() {
    static TweenService service;
    return service;
}

TweenService::TweenService() { roots_.reserve(static_cast<std::size_t>(capacity_[0] + capacity_[1])); }

// Writes the default ease and overshoot into the core, so values set on it before this call are
// lost. While Update runs, new cores wait in added_, which keeps them out of the current frame.
void TweenService::Add(std::shared_ptr<TweenCore> core) {
    core->ease = defaultEase;
    core->overshoot = defaultOvershoot;
    NoteCapacity(core->kind);
    (stepping_ ? added_ : roots_).push_back(std::move(core));
}

// Kind's order is the index into both arrays: Value 0, Sequence 1. Capacity is no limit; passing
// it logs once per kind until Reset.
void TweenService::NoteCapacity(TweenCore::Kind kind) {
    const int k = static_cast<int>(kind);
    if (warnedFull_[k] || TweenCore::LiveCount(kind) <= capacity_[k]) return;
    warnedFull_[k] = true;
    Log::Info(std::string("Tweens: more ") + (kind == TweenCore::Kind::Value ? "tweens" : "sequences") +
              " alive than the capacity of " + std::to_string(capacity_[k]) + "; growing");
}

void TweenService::SetCapacity(int tweens, int sequences) {
    capacity_[0] = std::max(0, tweens);
    capacity_[1] = std::max(0, sequences);
    roots_.reserve(static_cast<std::size_t>(capacity_[0] + capacity_[1]));
}

void TweenService::Update(float scaledDelta, float unscaledDelta) {
    stepping_ = true;
    // The size is read again each time round, because a callback may call Reset and empty roots_
    // midway.
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        std::shared_ptr<TweenCore> core = roots_[i];  // held: a callback may reset the service
        core->Step(core->unscaled ? unscaledDelta : scaledDelta);
    }
    stepping_ = false;
    Sweep();
}

void TweenService::Sweep() {
    // Killed tweens go; adopted ones now belong to their sequence.
    auto gone = [](const std::shared_ptr<TweenCore>& c) { return c->killed || c->parent; };
    std::erase_if(roots_, gone);
    for (auto& core : added_)
        if (!gone(core)) roots_.push_back(std::move(core));
    added_.clear();
}

int TweenService::KillWhere(const std::function<bool(const TweenCore&)>& match, bool complete) {
    // Matches are gathered, and held, before any is touched: completing or killing can run
    // callbacks that add tweens or sweep these lists.
    std::vector<std::shared_ptr<TweenCore>> victims;
    for (const auto* list : {&roots_, &added_})
        for (const auto& core : *list)
            if (!core->killed && !core->parent && match(*core)) victims.push_back(core);
    for (const auto& core : victims) {
        if (complete) core->Complete();
        core->Kill(false);
    }
    // During stepping Update is still indexing roots_, so the sweep is left to it.
    if (!stepping_) Sweep();
    return static_cast<int>(victims.size());
}

int TweenService::KillAll(bool complete) {
    return KillWhere([](const TweenCore&) { return true; }, complete);
}

int TweenService::KillById(std::string_view id, bool complete) {
    return KillWhere([id](const TweenCore& c) { return c.id == id; }, complete);
}

int TweenService::KillTarget(const Object* target, bool complete) {
    if (!target) return 0;
    // An object's tweens usually target its transform.
    const Object* transform = nullptr;
    if (auto* object = dynamic_cast<const GameObject*>(target)) transform = &object->transform();
    // Without the c.target test, a null transform would match tweens that have no target.
    return KillWhere([=](const TweenCore& c) { return c.target && (c.target == target || c.target == transform); },
                     complete);
}

int TweenService::ActiveCount() const {
    int count = 0;
    for (const auto* list : {&roots_, &added_})
        for (const auto& core : *list)
            if (!core->killed && !core->parent) ++count;
    return count;
}

bool TweenService::AnyPlaying() const {
    // A tween resting at its end counts as idle unless it is set to run backwards.
    for (const auto* list : {&roots_, &added_})
        for (const auto& core : *list)
            if (!core->killed && !core->parent && core->playing && !(core->complete && !core->backwards)) return true;
    return false;
}

void TweenService::Reset() {
    for (const auto* list : {&roots_, &added_})
        for (const auto& core : *list) core->Kill(true);
    roots_.clear();
    added_.clear();
    defaultEase = Ease::OutQuad;
    defaultOvershoot = kDefaultOvershoot;
    capacity_[0] = 800;
    capacity_[1] = 300;
    warnedFull_[0] = warnedFull_[1] = false;
}

}  // namespace engine::detail
