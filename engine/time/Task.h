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
// (A class with a constructor rather than an aggregate: g++ 12 mishandles
// aggregate temporaries with shared state inside co_await.)
class Delay {
public:
    Delay(float seconds, CancellationToken token = {}) : seconds_(seconds), token_(std::move(token)) {}
    bool await_ready() const noexcept { return token_.IsCancellationRequested(); }
    void await_suspend(std::coroutine_handle<> h) { tasks::ScheduleDelay(h, seconds_, token_, &elapsed_); }
    bool await_resume() const noexcept { return elapsed_; }

private:
    float seconds_;
    CancellationToken token_;
    bool elapsed_ = false;
};

// co_await NextFrameTask{}: resumes at the next frame.
struct NextFrameTask {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) { tasks::PostToMainThread([h] { h.resume(); }); }
    void await_resume() const noexcept {}
};

// co_await RunInBackground<T>(work): runs work on a worker thread, resumes on the main thread.
template <class T>
class RunInBackground {
public:
    explicit RunInBackground(std::function<T()> work) : work_(std::move(work)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) {
        auto out = result_;
        auto job = std::move(work_);
        tasks::RunWorker([out, job] { *out = job(); }, h);
    }
    T await_resume() { return std::move(**result_); }

private:
    std::function<T()> work_;
    std::shared_ptr<std::optional<T>> result_ = std::make_shared<std::optional<T>>();
};

template <>
class RunInBackground<void> {
public:
    explicit RunInBackground(std::function<void()> work) : work_(std::move(work)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) { tasks::RunWorker(std::move(work_), h); }
    void await_resume() const noexcept {}

private:
    std::function<void()> work_;
};

}  // namespace engine
