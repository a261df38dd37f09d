/*
 * Sends a desktop notification over D-Bus and, when asked, blocks until the user reacts to it.
 * Both public calls open their own connection, pass it to Notify for the request and its reply,
 * and close it before returning, so no state is shared between calls. ShowAndWait also subscribes
 * to the service's signals before sending, then compares the id in each incoming signal with the
 * one Notify returned.
 */
#include "services/FreedesktopNotifier.h"

#include <dbus/dbus.h>

#include <memory>

#include "engine/base/Log.h"

namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";
constexpr int kCallTimeoutMs = 5000;

// Drops the reference but does not close. libdbus requires a private connection to be closed
// before its last reference goes, so every return path that holds a connection calls Close first.
struct ConnectionCloser {
    void operator()(DBusConnection* c) const { dbus_connection_unref(c); }
};
struct MessageFreer {
    void operator()(DBusMessage* m) const { dbus_message_unref(m); }
};
using Connection = std::unique_ptr<DBusConnection, ConnectionCloser>;
using Message = std::unique_ptr<DBusMessage, MessageFreer>;

Connection Connect() {
    DBusError error;
    dbus_error_init(&error);
    // A private connection: this code alone reads its messages.
    DBusConnection* connection = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
    if (!connection) {
        engine::Log::Warning(std::string("notifications: no session bus (") +
                             (dbus_error_is_set(&error) ? error.message : "unknown") + ")");
        dbus_error_free(&error);
        return nullptr;
    }
    // libdbus by default ends the process when a bus connection drops; this keeps the game running
    // if the session bus goes away.
    dbus_connection_set_exit_on_disconnect(connection, false);
    return Connection(connection);
}

void Close(Connection& connection) {
    if (connection) dbus_connection_close(connection.get());
}

std::optional<unsigned> Notify(DBusConnection* connection, const std::string& title, const std::string& text,
                               const std::string& icon) {
    Message call(dbus_message_new_method_call(kService, kPath, kInterface, "Notify"));
    if (!call) return std::nullopt;
    const char* appName = "Letterloom";
    // Zero asks for a new notification instead of replacing an existing one.
    const dbus_uint32_t replaces = 0;
    const char* iconText = icon.c_str();
    const char* summary = title.c_str();
    const char* body = text.c_str();
    const dbus_int32_t expire = -1;

    DBusMessageIter args, actions, hints;
    // The service expects the signature susssasa{sv}i, so the order and types of these appends
    // must stay as they are. Basic values are passed by address, which is why each string needs a
    // named pointer variable.
    dbus_message_iter_init_append(call.get(), &args);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &appName);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replaces);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &iconText);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &summary);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &body);
    // Actions are a flat list of key and label pairs. The parent iterator may not be used until
    // this container is closed.
    dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, DBUS_TYPE_STRING_AS_STRING, &actions);
    const char* actionKey = FreedesktopNotifier::kDefaultAction;
    const char* actionLabel = "Play";
    dbus_message_iter_append_basic(&actions, DBUS_TYPE_STRING, &actionKey);
    dbus_message_iter_append_basic(&actions, DBUS_TYPE_STRING, &actionLabel);
    dbus_message_iter_close_container(&args, &actions);
    // No hints are sent, but the empty dictionary must still be there to complete the signature.
    dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &hints);
    dbus_message_iter_close_container(&args, &hints);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &expire);

    DBusError error;
    dbus_error_init(&error);
    // Blocks for up to five seconds. An error reply also comes back as null with the error filled
    // in; signals arriving meanwhile stay queued on the connection for ShowAndWait to pop.
    Message reply(dbus_connection_send_with_reply_and_block(connection, call.get(), kCallTimeoutMs, &error));
    if (!reply) {
        engine::Log::Warning(std::string("notifications: the notification service did not answer (") +
                             (dbus_error_is_set(&error) ? error.message : "unknown") + ")");
        dbus_error_free(&error);
        return std::nullopt;
    }
    dbus_uint32_t id = 0;
    if (!dbus_message_get_args(reply.get(), &error, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID)) {
        engine::Log::Warning("notifications: unexpected answer from the notification service");
        dbus_error_free(&error);
        return std::nullopt;
    }
    return id;
}

}  // namespace

std::optional<FreedesktopNotifier::Shown> FreedesktopNotifier::Show(const std::string& title, const std::string& text,
                                                                    const std::string& icon) {
    Connection connection = Connect();
    if (!connection) return std::nullopt;
    const auto id = Notify(connection.get(), title, text, icon);
    Close(connection);
    if (!id) return std::nullopt;
    return Shown{*id};
}

FreedesktopNotifier::Outcome FreedesktopNotifier::ShowAndWait(const std::string& title, const std::string& text,
                                                              const std::string& icon, std::chrono::seconds limit) {
    Connection connection = Connect();
    if (!connection) return Outcome::Failed;
    DBusError error;
    dbus_error_init(&error);
    // Subscribed before sending, so a click that comes right after the notification appears is not
    // missed. Passing an error makes the call wait for the bus to answer.
    dbus_bus_add_match(connection.get(), "type='signal',interface='org.freedesktop.Notifications'", &error);
    if (dbus_error_is_set(&error)) dbus_error_free(&error);
    const auto id = Notify(connection.get(), title, text, icon);
    if (!id) {
        Close(connection);
        return Outcome::Failed;
    }

    // Counted from the service's reply, so time spent in Notify does not use up the limit. The
    // steady clock ignores changes to the system time.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    Outcome outcome = Outcome::TimedOut;
    bool done = false;
    while (!done && std::chrono::steady_clock::now() < deadline) {
        // Waits at most 1000 ms for traffic, so the deadline is checked again even when nothing
        // arrives. False means the connection was lost.
        if (!dbus_connection_read_write(connection.get(), 1000)) {
            outcome = Outcome::Failed;
            break;
        }
        // One read can queue several messages, so the queue is emptied before the next wait; null
        // marks it empty.
        while (Message message{dbus_connection_pop_message(connection.get())}) {
            dbus_uint32_t from = 0;
            if (dbus_message_is_signal(message.get(), kInterface, "ActionInvoked")) {
                const char* action = "";
                // The service's signals also cover other programs' notifications, hence the id
                // check. With a null error, a signal whose arguments do not fit is simply passed
                // over.
                if (dbus_message_get_args(message.get(), nullptr, DBUS_TYPE_UINT32, &from, DBUS_TYPE_STRING, &action,
                                          DBUS_TYPE_INVALID) &&
                    from == *id) {
                    // The action text belongs to the message, so it is compared while the message
                    // is still held. A key other than "default" counts as Dismissed.
                    outcome = std::string(action) == kDefaultAction ? Outcome::Clicked : Outcome::Dismissed;
                    done = true;
                }
            } else if (dbus_message_is_signal(message.get(), kInterface, "NotificationClosed")) {
                // Read only to match the signal's two arguments. The value is not looked at, so a
                // notification that expires by itself gives Dismissed, not TimedOut.
                dbus_uint32_t reason = 0;
                if (dbus_message_get_args(message.get(), nullptr, DBUS_TYPE_UINT32, &from, DBUS_TYPE_UINT32, &reason,
                                          DBUS_TYPE_INVALID) &&
                    from == *id && !done) {
                    outcome = Outcome::Dismissed;
                    done = true;
                }
            }
            // Stops at the first signal that settles the outcome, so a close that follows a click
            // cannot turn Clicked into Dismissed.
            if (done) break;
        }
    }
    Close(connection);
    return outcome;
}
