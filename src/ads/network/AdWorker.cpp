/*
 * Runs delayed jobs on one thread against a clock that Advance moves by hand. Post files each job
 * under its due time, Run takes the earliest due one and calls it unlocked, and one mutex guards
 * the queue, clock and flags.
 */
#include "ads/network/AdWorker.h"

#include <exception>
#include <utility>

#include "engine/base/Log.h"

// The thread is the last member declared, so the mutex, conditions and queue exist before Run
// touches them.
AdWorker::AdWorker() : thread_([this] { Run(); }) {}

AdWorker::~AdWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void AdWorker::Post(double delaySeconds, std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        // At clock 2.0 a delay of 0.5 files the job under 2.5; negative delays count as zero. Jobs
        // with equal times keep their posting order.
        jobs_.emplace(now_ + (delaySeconds > 0 ? delaySeconds : 0), std::move(job));
    }
    wake_.notify_all();
}

void AdWorker::Advance(double seconds) {
    if (!(seconds > 0)) return;
    {
        std::lock_guard lock(mutex_);
        now_ += seconds;
    }
    wake_.notify_all();
}

double AdWorker::Now() const {
    std::lock_guard lock(mutex_);
    return now_;
}

bool AdWorker::HasPendingJobs() const {
    std::lock_guard lock(mutex_);
    return running_ || !jobs_.empty();
}

// Jobs with a future due time do not hold this up, though HasPendingJobs counts them. Calling it
// from a job would block, since running_ stays true until that job returns.
void AdWorker::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return stopping_ || (!running_ && !HasDueJob()); });
}

bool AdWorker::HasDueJob() const { return !jobs_.empty() && jobs_.begin()->first <= now_; }

void AdWorker::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || HasDueJob(); });
        // Checked before taking a job, so stopping lets the running job finish but starts no
        // other, even a due one.
        if (stopping_) break;
        auto job = std::move(jobs_.begin()->second);
        jobs_.erase(jobs_.begin());
        running_ = true;
        // Unlocked during the call so the job itself can use Post or Now.
        lock.unlock();
        try {
            job();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("test ad network: a callback threw: ") + e.what());
        }
        lock.lock();
        running_ = false;
        if (!HasDueJob()) idle_.notify_all();
    }
    idle_.notify_all();
}
