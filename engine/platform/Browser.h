#pragma once
// The system browser. Open hands an http(s) address to the desktop's opener
// (xdg-open, started without a shell); anything that is not a plain web
// address is refused and logged, so a setting or a text table cannot make the
// game run a program or open a local file.
//
// Tests put a fake opener in place (UseOpener) and read what it was given.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Browser {
public:
    using Opener = std::function<bool(const std::string& url)>;

    Browser() = delete;

    // True when the address was handed over (the browser itself may still fail).
    static bool Open(std::string_view url);

    // Replaces the desktop opener; an empty function puts it back.
    static void UseOpener(Opener opener);

    // http:// or https:// followed by a host, with no spaces or control characters.
    static bool IsWebAddress(std::string_view url);
};

}  // namespace engine
