#pragma once
// The reactions one listener attached to one ad, so it can detach exactly
// those later (main thread). Detaching is safe while the ad is raising: the
// reactions hold only weak references to their listener.
#include <functional>
#include <memory>
#include <vector>

#include "ads/network/AdNetwork.h"

class AdAttachment {
public:
    AdAttachment() = default;
    explicit AdAttachment(std::shared_ptr<FullScreenAd> ad) : ad_(std::move(ad)) {}
    AdAttachment(AdAttachment&&) noexcept = default;
    AdAttachment& operator=(AdAttachment&& other) noexcept {
        if (this != &other) { Detach(); ad_ = std::move(other.ad_); ids_ = std::move(other.ids_); }
        return *this;
    }
    ~AdAttachment() { Detach(); }

    template <class... Args, class F>
    void On(AdSignal<Args...> FullScreenAd::*event, F&& reaction) {
        if (!ad_) return;
        AdSignal<Args...>& e = (*ad_).*event;
        const auto id = e.Subscribe(std::forward<F>(reaction));
        ids_.push_back([&e, id] { e.Unsubscribe(id); });
    }

    void Detach() {
        for (auto& undo : ids_) undo();
        ids_.clear();
    }

    const std::shared_ptr<FullScreenAd>& Ad() const { return ad_; }

private:
    std::shared_ptr<FullScreenAd> ad_;
    std::vector<std::function<void()>> ids_;
};
