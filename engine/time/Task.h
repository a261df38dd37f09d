#pragma once
// Asynchronous work that always resumes on the main thread:
//
//   engine::Task Matchmake(engine::CancellationToken token) {
//       if (!co_await engine::Delay(2.5f, token)) co_return;     // cancelled
//       int n = co_await engine::RunInBackground<int>([] { return Count(); });
//   }
//
// A Task starts running at once and frees itself when it ends. Delays are
// measured in unscaled frame time; background work runs on its own thread
// and its result is delivered at the next frame.
#include <atomic>
#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace engine {

class CancellationToken {
public:
    CancellationToken() = default;
    bool IsCancellationRequested() const { return flag_ && flag_->load(); }

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<std::atomic<bool>> flag) : flag_(std::move(flag)) {}
    std::shared_ptr<std::atomic<bool>> flag_;
};

class CancellationSource {
public:
    CancellationSource() : flag_(std::make_shared<std::atomic<bool>>(false)) {}
    void Cancel() { flag_->store(true); }
    bool IsCancellationRequested() const { return flag_->load(); }
    CancellationToken Token() const { return CancellationToken(flag_); }

private:
    std::shared_ptr<std::atomic<bool>> flag_;
};

class Task {
public:
    struct promise_type {
        Task get_return_object() { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
};

namespace tasks {
// Queues a call for the main thread; safe from any thread.
void PostToMainThread(std::function<void()> call);
// Registers a suspended task to resume after `seconds` or at cancellation.
void ScheduleDelay(std::coroutine_handle<> handle, float seconds, CancellationToken token, bool* elapsed);
void RunWorker(std::function<void()> work, std::coroutine_handle<> resume);

// Called by the loop once a frame: due delays, cancellations, posted calls.
void RunMainThread();
bool HasPendingWork();
// Frees tasks that never resumed and joins background threads (shutdown, tests).
void Shutdown();
}  // namespace tasks

// co_await Delay(s, token): true when the time passed, false when cancelled first.
struct Delay {
    float seconds;
    CancellationToken token;
    bool elapsed = false;
    bool await_ready() const noexcept { return token.IsCancellationRequested(); }
    void await_suspend(std::coroutine_handle<> h) { tasks::ScheduleDelay(h, seconds, token, &elapsed); }
    bool await_resume() const noexcept { return elapsed && !token.IsCancellationRequested(); }
};

// co_await NextFrameTask{}: resumes at the next frame.
struct NextFrameTask {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) { tasks::PostToMainThread([h] { h.resume(); }); }
    void await_resume() const noexcept {}
};

// co_await RunInBackground<T>(work): runs work on a worker thread, resumes on the main thread.
template <class T>
struct RunInBackground {
    std::function<T()> work;
    std::shared_ptr<std::optional<T>> result = std::make_shared<std::optional<T>>();
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) {
        auto out = result;
        auto job = std::move(work);
        tasks::RunWorker([out, job] { *out = job(); }, h);
    }
    T await_resume() { return std::move(**result); }
};

template <>
struct RunInBackground<void> {
    std::function<void()> work;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) { tasks::RunWorker(std::move(work), h); }
    void await_resume() const noexcept {}
};

}  // namespace engine
