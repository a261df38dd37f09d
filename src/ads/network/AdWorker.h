#pragma once
// The test network's own thread: runs posted jobs once the network's clock
// has reached their time. The clock moves only when told to (each frame in
// the game), so headless runs and tests see the same delays in frames as a
// window sees in seconds.
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

class AdWorker {
public:
    AdWorker();
    ~AdWorker();  // drops the jobs not yet due and joins the thread
    AdWorker(const AdWorker&) = delete;
    AdWorker& operator=(const AdWorker&) = delete;

    // Runs `job` on the worker thread once `delaySeconds` have passed on the clock.
    void Post(double delaySeconds, std::function<void()> job);
    void Advance(double seconds);
    double Now() const;
    // Jobs waiting for their time or running.
    bool HasPendingJobs() const;
    // Blocks until every job already due has run (tests and screenshots).
    void WaitIdle();

private:
    void Run();
    bool HasDueJob() const;  // with mutex_ held

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::multimap<double, std::function<void()>> jobs_;
    double now_ = 0;
    bool running_ = false;
    bool stopping_ = false;
    std::thread thread_;
};
