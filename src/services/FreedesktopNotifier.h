#pragma once
// Shows a notification now through the desktop's notification service
// (org.freedesktop.Notifications on the session bus) and, if asked, waits for
// the player to click it. Fails, logged, when there is no session bus or no
// service on it; nothing is ever thrown.
#include <chrono>
#include <optional>
#include <string>

class FreedesktopNotifier {
public:
    struct Shown {
        unsigned id = 0;
    };
    enum class Outcome { Clicked, Dismissed, TimedOut, Failed };

    // The action a click on the notification's body invokes.
    static constexpr const char* kDefaultAction = "default";

    // App name "Letterloom"; icon by name or path; expires as the server likes.
    static std::optional<Shown> Show(const std::string& title, const std::string& text, const std::string& icon);
    // Shows it, then waits for a click or a close, at most `limit`.
    static Outcome ShowAndWait(const std::string& title, const std::string& text, const std::string& icon,
                               std::chrono::seconds limit);
};
