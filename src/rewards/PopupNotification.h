#pragma once
// A subscription to one of a popup component's parameterless notifications
// (its own engine::Event<>), dropped safely whichever of the listener and
// the component that raises goes first: a popup's parts are destroyed
// together, in no promised order.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

class PopupNotificationListener {
public:
    PopupNotificationListener() = default;
    PopupNotificationListener(engine::Component& raiser, engine::Event<>& notification, std::function<void()> handler)
        : raiser_(&raiser), event_(&notification), id_(notification.Subscribe(std::move(handler))) {}
    PopupNotificationListener(PopupNotificationListener&& other) noexcept { *this = std::move(other); }
    PopupNotificationListener& operator=(PopupNotificationListener&& other) noexcept {
        if (this != &other) {
            Reset();
            raiser_ = other.raiser_;
            event_ = other.event_;
            id_ = other.id_;
            other.raiser_.Reset();
            other.event_ = nullptr;
            other.id_ = 0;
        }
        return *this;
    }
    PopupNotificationListener(const PopupNotificationListener&) = delete;
    PopupNotificationListener& operator=(const PopupNotificationListener&) = delete;
    ~PopupNotificationListener() { Reset(); }

    void Reset() {
        if (event_ && raiser_.Get()) event_->Unsubscribe(id_);
        raiser_.Reset();
        event_ = nullptr;
        id_ = 0;
    }
    bool Active() const { return event_ != nullptr; }

private:
    engine::Ref<engine::Component> raiser_;
    engine::Event<>* event_ = nullptr;
    engine::HandlerId id_ = 0;
};
