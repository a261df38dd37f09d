#pragma once
// A notification of the advertising network: handlers subscribed and
// removed from any thread, raised from any thread. The list sits behind a
// plain mutex; a raise copies it and calls the handlers outside the lock,
// so a handler may subscribe or unsubscribe (itself too) while it runs.
#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

template <class... Args>
class AdSignal {
public:
    using Id = std::uint64_t;

    AdSignal() = default;
    AdSignal(const AdSignal&) = delete;
    AdSignal& operator=(const AdSignal&) = delete;

    Id Subscribe(std::function<void(Args...)> handler) {
        std::lock_guard lock(mutex_);
        const Id id = ++lastId_;
        handlers_.push_back({id, std::move(handler)});
        return id;
    }
    void Unsubscribe(Id id) {
        std::lock_guard lock(mutex_);
        std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
    }
    void Raise(Args... args) const {
        std::vector<Entry> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = handlers_;
        }
        for (const Entry& entry : snapshot) entry.handler(args...);
    }
    std::size_t HandlerCount() const {
        std::lock_guard lock(mutex_);
        return handlers_.size();
    }

private:
    struct Entry {
        Id id;
        std::function<void(Args...)> handler;
    };
    mutable std::mutex mutex_;
    std::vector<Entry> handlers_;
    Id lastId_ = 0;
};
