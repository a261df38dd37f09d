#pragma once
// A notification platform that records every call, with statuses a test sets.
// Put it in place with LocalNotificationManager::Use; `Log()` stays readable
// through the pointer the test keeps.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/LocalNotificationPlatform.h"

namespace testsupport {

class FakeNotifications final : public LocalNotificationPlatform {
public:
    struct Calls {
        std::vector<NotificationChannel> channels;
        std::vector<LocalNotification> sent;     // in order
        std::vector<int> updated;                // identifiers updated in place
        int cancelAll = 0;
        std::map<int, NotificationStatus> status;  // unknown ids read Unavailable
        int nextId = 100;
        bool opened = false;
    };

    explicit FakeNotifications(std::shared_ptr<Calls> calls) : calls_(std::move(calls)) {}

    void RegisterChannel(const NotificationChannel& channel) override { calls_->channels.push_back(channel); }
    int SendNotification(const LocalNotification& n, const std::string&) override {
        calls_->sent.push_back(n);
        const int id = calls_->nextId++;
        calls_->status[id] = NotificationStatus::Scheduled;
        return id;
    }
    NotificationStatus CheckScheduledNotificationStatus(int id) override {
        auto it = calls_->status.find(id);
        return it == calls_->status.end() ? NotificationStatus::Unavailable : it->second;
    }
    void UpdateScheduledNotification(int id, const LocalNotification& n, const std::string&) override {
        calls_->updated.push_back(id);
        calls_->sent.push_back(n);
    }
    void CancelAllNotifications() override {
        ++calls_->cancelAll;
        calls_->status.clear();
    }
    bool OpenedByNotification() const override { return calls_->opened; }

    // Installs a fresh fake and hands back its record of calls.
    static std::shared_ptr<Calls> Install();

private:
    std::shared_ptr<Calls> calls_;
};

}  // namespace testsupport
