/*
 * Checks an address, then passes it to the replaceable opener or, when none is set, to xdg-open.
 * The opener is a function-local static guarded by one mutex, which Open and UseOpener both take.
 */
#include "engine/platform/Browser.h"

#include <mutex>

#include "engine/base/Log.h"
#include "engine/platform/Process.h"

namespace engine {
namespace {

std::mutex& OpenerLock() {
    static std::mutex lock;
    return lock;
}

Browser::Opener& CurrentOpener() {
    static Browser::Opener opener;
    return opener;
}

bool DesktopOpen(const std::string& url) {
    // xdg-open returns once the browser has the address; run it off the frame.
    return Process::Start({"xdg-open", url});
}

}  // namespace

bool Browser::IsWebAddress(std::string_view url) {
    std::string_view rest;
    if (url.starts_with("https://")) rest = url.substr(8);
    else if (url.starts_with("http://")) rest = url.substr(7);
    else return false;
    if (rest.empty() || rest.front() == '/' || rest.front() == '-') return false;
    // The cast keeps UTF-8 bytes, negative where char is signed, from counting as control
    // characters.
    for (const char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
    return true;
}

bool Browser::Open(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Warning("Browser: refused to open \"" + std::string(url) + "\" (not a web address)");
        return false;
    }
    // Copied under the lock but called after its release, so an opener may itself call UseOpener
    // without deadlock.
    Opener opener;
    {
        std::lock_guard guard(OpenerLock());
        opener = CurrentOpener();
    }
    const std::string address(url);
    const bool handed = opener ? opener(address) : DesktopOpen(address);
    if (!handed) Log::Warning("Browser: could not open " + address);
    else Log::Info("Browser: opened " + address);
    return handed;
}

void Browser::UseOpener(Opener opener) {
    std::lock_guard guard(OpenerLock());
    CurrentOpener() = std::move(opener);
}

}  // namespace engine
