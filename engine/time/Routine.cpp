/*
 * Turns each co_await in a routine into a Wait record on its promise and suspends. The scheduler
 * reads that record later, decides in which phase it is met and resumes the coroutine; nothing
 * here resumes anything. Every overload starts from an empty Wait, so no field of an earlier wait
 * carries over.
 */
#include "engine/time/Routine.h"

#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace engine {

using P = Routine::promise_type;

std::suspend_always P::await_transform(WaitForSeconds w) {
    wait = {};
    wait.kind = WaitKind::Seconds;
    wait.until = Time::time() + w.seconds;
    return {};
}
std::suspend_always P::await_transform(WaitForSecondsRealtime w) {
    wait = {};
    wait.kind = WaitKind::RealSeconds;
    wait.until = Time::unscaledTime() + w.seconds;
    return {};
}
std::suspend_always P::await_transform(NextFrame) {
    wait = {};
    wait.kind = WaitKind::Frame;
    wait.frame = Time::frameCount();
    return {};
}
std::suspend_always P::await_transform(EndOfFrame) {
    wait = {};
    wait.kind = WaitKind::EndOfFrame;
    wait.frame = Time::frameCount();
    wait.beganAtEndOfFrame = RoutineScheduler::Instance().InEndOfFramePhase();
    return {};
}
std::suspend_always P::await_transform(WaitUntil w) {
    wait = {};
    wait.kind = WaitKind::Until;
    wait.condition = std::move(w.condition);
    return {};
}
std::suspend_always P::await_transform(WaitWhile w) {
    wait = {};
    wait.kind = WaitKind::Until;
    wait.condition = std::move(w.condition);
    wait.invert = true;
    return {};
}
std::suspend_always P::await_transform(Routine&& nested) {
    wait = {};
    wait.kind = WaitKind::Child;
    // Release takes the frame out of the temporary, whose destructor would otherwise free it; from
    // here on the child link is what leads to it.
    child = nested.Release();
    if (child) child.promise().parent = Handle::from_promise(*this);
    return {};
}

}  // namespace engine
