/*
 * Keeps suspended tasks and brings them back on the main thread. Delays wait in a list without a
 * lock, while background work runs on a thread of its own and posts its resume into a queue
 * guarded by the mutex. Once a frame RunMainThread resumes the due delays, then makes the posted
 * calls, then joins finished workers.
 */
#include "engine/time/Task.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/time/Time.h"

namespace engine {

// Nobody holds a Task to receive the exception, so it ends in the log; the coroutine then reaches
// its final suspend and frees itself.
void Task::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Task failed: ") + e.what());
    } catch (...) {
        Log::Error("Task failed");
    }
}

namespace tasks {
namespace {
// elapsed points into the Delay object inside the suspended coroutine, so it must be written
// before the handle is resumed.
struct PendingDelay {
    std::coroutine_handle<> handle;
    double until;
    CancellationToken token;
    bool* elapsed;
};

struct State {
    std::mutex mutex;
    std::vector<std::function<void()>> posted;  // guarded by mutex
    std::vector<PendingDelay> delays;            // main thread only
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::vector<Worker> workers;                 // main thread only
};

State& S() {
    static State state;
    return state;
}
}  // namespace

void PostToMainThread(std::function<void()> call) {
    std::lock_guard lock(S().mutex);
    S().posted.push_back(std::move(call));
}

void ScheduleDelay(std::coroutine_handle<> handle, float seconds, CancellationToken token, bool* elapsed) {
    S().delays.push_back({handle, Time::unscaledTime() + std::max(0.0f, seconds), std::move(token), elapsed});
}

void RunWorker(std::function<void()> work, std::coroutine_handle<> resume) {
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([work = std::move(work), resume, done]() mutable {
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error(std::string("Background work failed: ") + e.what());
        } catch (...) {
            Log::Error("Background work failed");
        }
        // Posted before done is set, so whoever sees done knows the resume is already in the
        // queue.
        PostToMainThread([resume] { resume.resume(); });
        done->store(true);
    });
    S().workers.push_back({std::move(thread), std::move(done)});
}

void RunMainThread() {
    State& s = S();
    // Due delays and cancellations: resume outside the list, since a resumed
    // task may schedule another delay.
    std::vector<PendingDelay> due;
    for (auto it = s.delays.begin(); it != s.delays.end();) {
        const bool cancelled = it->token.IsCancellationRequested();
        if (cancelled || Time::unscaledTime() + kTimeEpsilon >= it->until) {
            *it->elapsed = !cancelled;
            due.push_back(*it);
            it = s.delays.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& d : due) d.handle.resume();

    std::vector<std::function<void()>> posted;
    {
        // The lock covers the swap alone: a posted call may post again, and the mutex is not
        // recursive. What it posts waits for the next pass.
        std::lock_guard lock(s.mutex);
        posted.swap(s.posted);
    }
    for (auto& call : posted) call();

    // Finished workers have posted their resume already: join them now.
    for (auto it = s.workers.begin(); it != s.workers.end();) {
        // Joining only finished workers keeps the frame from blocking on long work. Erasing one
        // without a join would terminate the program.
        if (it->done->load()) {
            it->thread.join();
            it = s.workers.erase(it);
        } else {
            ++it;
        }
    }
}

// Work still running in the background does not count until it has posted its resume.
bool HasPendingWork() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return !s.delays.empty() || !s.posted.empty();
}

void Shutdown() {
    State& s = S();
    // Let background work finish and its tasks run on until they wait on a
    // delay (or end); then free every task still waiting.
    for (int round = 0; round < 8 && (!s.workers.empty() || HasPendingWork()); ++round) {
        // Blocks until the work ends; its resume is queued by then and is made below.
        for (auto& w : s.workers) w.thread.join();
        s.workers.clear();
        std::vector<std::function<void()>> posted;
        {
            std::lock_guard lock(s.mutex);
            posted.swap(s.posted);
        }
        for (auto& call : posted) call();
        // Nothing was queued, so only delays can be left and another round would change nothing.
        if (posted.empty()) break;
    }
    for (auto& d : s.delays) d.handle.destroy();
    s.delays.clear();
}

}  // namespace tasks
}  // namespace engine
