#pragma once
// A multicast event: handlers run synchronously in subscription order.
//
// The handler list is an immutable snapshot, replaced whole under a short lock
// (never held while handlers run), so
// - a raise works on the list as it was when the raise began (a handler that
//   unsubscribes itself, or subscribes another, changes only later raises);
// - another thread may subscribe or unsubscribe without losing a handler;
// - the same handler subscribed twice runs twice; unsubscribing removes one.
//
// Handlers are identified by a token (returned by Subscribe) or, for the
// common "member function of this object" case, by (owner, tag) so that the
// component that subscribed in OnEnable can unsubscribe in OnDisable.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

using HandlerId = std::uint64_t;

namespace detail {
HandlerId NextHandlerId();
}

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Adds a handler; the returned id removes exactly this subscription.
    HandlerId Subscribe(Handler handler, const void* owner = nullptr) {
        Entry entry{detail::NextHandlerId(), owner, std::move(handler)};
        const HandlerId id = entry.id;
        Update([&](List& list) { list.push_back(entry); });
        return id;
    }

    // Removes the subscription with this id; unknown ids do nothing.
    void Unsubscribe(HandlerId id) {
        Update([&](List& list) {
            for (auto it = list.begin(); it != list.end(); ++it)
                if (it->id == id) { list.erase(it); return; }
        });
    }

    // Removes the most recent subscription made with this owner; none does nothing.
    void UnsubscribeOwner(const void* owner) {
        if (!owner) return;
        Update([&](List& list) {
            for (auto it = list.rbegin(); it != list.rend(); ++it)
                if (it->owner == owner) { list.erase(std::next(it).base()); return; }
        });
    }

    // Calls every handler subscribed when the raise began; nothing when none.
    void Raise(Args... args) const {
        const std::shared_ptr<const List> snapshot = Snapshot();
        if (!snapshot || snapshot->empty()) return;
        for (const Entry& entry : *snapshot) entry.handler(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

    bool HasHandlers() const {
        auto snapshot = Snapshot();
        return snapshot && !snapshot->empty();
    }
    std::size_t HandlerCount() const {
        auto snapshot = Snapshot();
        return snapshot ? snapshot->size() : 0;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        list_.reset();
    }

private:
    struct Entry {
        HandlerId id;
        const void* owner;
        Handler handler;
    };
    using List = std::vector<Entry>;

    std::shared_ptr<const List> Snapshot() const {
        std::lock_guard lock(mutex_);
        return list_;
    }

    // A plain mutex rather than an atomic shared_ptr: the library's lock-free
    // form hides its own lock from the thread checker, which then reports races.
    template <class Edit>
    void Update(Edit&& edit) {
        std::lock_guard lock(mutex_);
        auto next = list_ ? std::make_shared<List>(*list_) : std::make_shared<List>();
        edit(*next);
        list_ = std::move(next);
    }

    mutable std::mutex mutex_;
    std::shared_ptr<const List> list_;
};

// Keeps one subscription and drops it when reset, reassigned or destroyed,
// so a component cannot leave a handler behind that points at freed memory.
class Subscription {
public:
    Subscription() = default;
    template <class... Args, class F>
    Subscription(Event<Args...>& event, F&& handler)
        : cancel_(MakeCancel(event, event.Subscribe(std::forward<F>(handler)))) {}
    Subscription(Subscription&& other) noexcept : cancel_(std::move(other.cancel_)) { other.cancel_ = nullptr; }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) { Reset(); cancel_ = std::move(other.cancel_); other.cancel_ = nullptr; }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (cancel_) { auto cancel = std::move(cancel_); cancel_ = nullptr; cancel(); }
    }
    bool Active() const { return static_cast<bool>(cancel_); }

private:
    template <class... Args>
    static std::function<void()> MakeCancel(Event<Args...>& event, HandlerId id) {
        return [&event, id] { event.Unsubscribe(id); };
    }
    std::function<void()> cancel_;
};

// A set of subscriptions dropped together (typically in OnDisable).
class Subscriptions {
public:
    template <class... Args, class F>
    void Add(Event<Args...>& event, F&& handler) { items_.emplace_back(event, std::forward<F>(handler)); }
    void Clear() { items_.clear(); }
    std::size_t Size() const { return items_.size(); }

private:
    std::vector<Subscription> items_;
};

}  // namespace engine
