#pragma once
// Timed routines written as C++ coroutines, resumed by the frame loop:
//
//   engine::Routine Fade(Image& img) {
//       co_await engine::WaitForSeconds{0.5f};
//       co_await engine::NextFrame{};
//       co_await OtherRoutine();          // runs the other routine to its end
//   }
//   component.StartRoutine(Fade(img));
//
// A routine runs synchronously up to its first wait when started. It is owned
// by a component and dies with it; destroying a routine never resumes it.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct RoutineId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

struct WaitForSeconds { float seconds; };          // scaled frame time
struct WaitForSecondsRealtime { float seconds; };  // unscaled
struct NextFrame {};
struct EndOfFrame {};
struct WaitUntil { std::function<bool()> condition; };
struct WaitWhile { std::function<bool()> condition; };

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind { None, Frame, Seconds, RealSeconds, EndOfFrame, Until, Child };

    struct Wait {
        WaitKind kind = WaitKind::None;
        double until = 0;               // Seconds / RealSeconds
        std::int64_t frame = 0;         // frame the wait began
        bool beganAtEndOfFrame = false; // EndOfFrame asked from an end-of-frame resume
        std::function<bool()> condition;
        bool invert = false;
    };

    struct promise_type {
        Wait wait;
        Handle child;   // routine awaited by this one
        Handle parent;  // routine awaiting this one
        std::exception_ptr error;

        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(EndOfFrame);
        std::suspend_always await_transform(WaitUntil w);
        std::suspend_always await_transform(WaitWhile w);
        std::suspend_always await_transform(Routine&& child);
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) { Reset(); handle_ = std::exchange(other.handle_, {}); }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    void Reset() {
        if (handle_) { handle_.destroy(); handle_ = {}; }
    }
    Handle handle_;
};

}  // namespace engine
