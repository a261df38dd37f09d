/*
 * Passes a component's requests on to the shared services: a change of the enabled flag goes to
 * Lifecycle, while routines and delayed calls go to RoutineScheduler with this component as their
 * owner. StartRoutine and transform need owner_ to be set, since they dereference it unchecked.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/RectTransform.h"
#include "engine/time/RoutineScheduler.h"

namespace engine {

// The scheduler was handed this pointer as an owner, so it is told before the pointer goes stale.
Component::~Component() { RoutineScheduler::Instance().ForgetOwner(this); }

RectTransform& Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    // Stored before the notification, so Lifecycle sees the new value.
    enabled_ = value;
    Lifecycle::ComponentEnabledChanged(*this);
}

// A component without an owner counts as inactive.
bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

std::string Component::TypeName() const {
    // typeid on *this gives the derived class, since Component is polymorphic.
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangled text is allocated with malloc, so free must release it. If demangling fails,
    // the mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : mangled;
    // Drop namespaces: the dump shows "Image", not "engine::Image".
    if (auto pos = name.rfind("::"); pos != std::string::npos) name = name.substr(pos + 2);
    return name;
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!routine.Valid()) return {};
    // Tests the object and not enabled_, so a disabled component on an active object can still
    // start a routine.
    if (!gameObject().activeInHierarchy()) {
        Log::Warning("Routine not started: " + gameObject().Name() + " is inactive");
        return {};
    }
    return RoutineScheduler::Instance().Start({this, LifeToken()}, std::move(routine));
}
void Component::StopRoutine(RoutineId id) { RoutineScheduler::Instance().Stop(id); }
void Component::StopAllRoutines() { RoutineScheduler::Instance().StopRoutinesOf(this); }

void Component::Invoke(const std::string& name, float delaySeconds, std::function<void()> call) {
    // The -1 fills the place where InvokeRepeating passes its interval, marking a call that does
    // not repeat.
    RoutineScheduler::Instance().Invoke({this, LifeToken()}, name, delaySeconds, -1.0f, std::move(call));
}
void Component::InvokeRepeating(const std::string& name, float delaySeconds, float repeatSeconds, std::function<void()> call) {
    RoutineScheduler::Instance().Invoke({this, LifeToken()}, name, delaySeconds, repeatSeconds, std::move(call));
}
void Component::CancelInvoke(const std::string& name) { RoutineScheduler::Instance().CancelInvoke(this, &name); }
// A null name stands for all of this component's delayed calls, where the overload above passes
// one name.
void Component::CancelInvoke() { RoutineScheduler::Instance().CancelInvoke(this, nullptr); }
bool Component::IsInvoking(const std::string& name) const { return RoutineScheduler::Instance().IsInvoking(this, name); }

void Component::Describe(nlohmann::json&) const {}

}  // namespace engine
