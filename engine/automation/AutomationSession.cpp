/*
 * Turns text commands into actions on the running game and JSON answers about it. Run reads lines
 * and hands each to Execute, which splits it into words, calls Dispatch and wraps the result with
 * a status. Dispatch acts on the Application, SceneManager and Clock singletons and on the
 * functions registered in AutomationHooks, and an empty hook means that ability is absent. Helpers
 * report a bad argument by throwing through Fail, so Dispatch returns only on success and Execute
 * turns the throw into an error answer. Time in the game moves only while a command runs frames
 * through Frame.
 */
#include "engine/automation/AutomationSession.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <ctime>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/automation/AutomationHooks.h"
#include "engine/automation/SceneDump.h"
#include "engine/base/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Carries the text for the "error" field from Fail to Execute. It does not derive from
// std::exception, so it needs its own handler there.
struct CommandError {
    std::string message;
};

[[noreturn]] void Fail(std::string message) { throw CommandError{std::move(message)}; }

// The whole text must be one number: "12px" fails because ptr stops before the end. from_chars
// also takes no leading blank or plus sign and ignores the locale, so the decimal mark is a point
// everywhere.
double Number(const std::string& text, const char* what) {
    double value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "nan" and "inf" parse too, but no command can use them.
    if (ec != std::errc{} || ptr != text.data() + text.size() || !std::isfinite(value))
        Fail(std::string("not a number for ") + what + ": " + text);
    return value;
}

// A number no larger than `limit` either way: beyond it no conversion to the
// command's integer or float would be meaningful (or defined).
double Bounded(const std::string& text, const char* what, double limit) {
    const double value = Number(text, what);
    if (std::abs(value) > limit) Fail(std::string(what) + " is out of range: " + text);
    return value;
}

// Ten thousand years either way of 1970: far beyond any date a test pins.
constexpr double kClockLimitSeconds = 3.2e11;
constexpr double kPointLimitPixels = 1e6;

// The range is tested before the cast, since converting a double that does not fit an int is
// undefined. The last test refuses fractions: 2.5 casts to 2 and differs, while "1e3" passes as
// 1000.
int Count(const std::string& text, const char* what, int max) {
    const double v = Number(text, what);
    if (v < 0 || v > max || v != static_cast<int>(v)) Fail(std::string(what) + " must be a whole number from 0 to " + std::to_string(max));
    return static_cast<int>(v);
}

// When the same path exists in several places, the active scene wins over the persistent one.
// GameObject::Find comes last as the fallback, and there may be no active scene at all.
GameObject* FindAnywhere(const std::string& path) {
    SceneManager& scenes = SceneManager::Instance();
    if (Scene* active = scenes.ActiveScene())
        if (GameObject* o = active->FindByPath(path)) return o;
    if (GameObject* o = scenes.PersistentScene().FindByPath(path)) return o;
    return GameObject::Find(path);
}

// "@Canvas/Grid/Cell_0" or a pair of numbers starting at args[i].
Vec2 ReadPoint(const std::vector<std::string>& args, std::size_t& i) {
    if (i >= args.size()) Fail("missing point");
    // rfind from position 0 can match only at the start, so this is a prefix test.
    if (args[i].rfind('@', 0) == 0) {
        const std::string path = args[i++].substr(1);
        GameObject* object = FindAnywhere(path);
        if (!object) Fail("no object " + path);
        auto& screenRect = AutomationHooks::Shared().screenRect;
        if (!screenRect) Fail("no screen layout to find " + path + " on");
        auto r = screenRect(*object);
        if (!r) Fail(path + " has no rectangle on screen");
        return r->Center();
    }
    if (i + 1 >= args.size()) Fail("a point needs x and y");
    const float x = static_cast<float>(Bounded(args[i], "x", kPointLimitPixels));
    const float y = static_cast<float>(Bounded(args[i + 1], "y", kPointLimitPixels));
    // i ends on the first argument after the point, which lets a caller read several in a row. For
    // "drag @A 10 20 5" it goes from 0 to 1 to 3, and args[3] is the step count.
    i += 2;
    return {x, y};
}

// Only hands the event over. No frame runs here, so a caller that wants the game to react must
// call Frame afterwards.
void Touch(TouchPhaseCommand phase, Vec2 p) {
    auto& touch = AutomationHooks::Shared().touch;
    if (!touch) Fail("touch input is not available");
    touch(phase, p);
}

// A registered step hook replaces Application::Step and does not run in addition to it. Both get
// the same fixed step, so game time does not depend on how fast commands arrive.
void Frame() {
    if (auto& step = AutomationHooks::Shared().step) step(Application::kFixedStep);
    else Application::Instance().Step(Application::kFixedStep);
}

// Stops early once a quit is requested, so fewer than count frames may run.
void Frames(int count) {
    for (int i = 0; i < count && !Application::Instance().QuitRequested(); ++i) Frame();
}

// The sign is tested first because "-60" also contains the dash that marks a date. A leading minus
// therefore means an offset back from now, and an instant before 1970 has to be written as a date.
std::int64_t ParseInstant(const std::string& text) {
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        // The sign is cut off since Number refuses a plus. Fractions are dropped: "+90.7" moves
        // the clock by 90 seconds.
        const auto seconds = static_cast<std::int64_t>(Bounded(text.substr(1), "seconds", kClockLimitSeconds));
        return Clock::NowUnix() + (text[0] == '+' ? seconds : -seconds);
    }
    if (text.find('-') != std::string::npos) {
        DateTime d;
        // Three matched fields are enough: "2024-03-05" leaves the time at the zeros of DateTime,
        // which is midnight. The closing Z is not part of the format, and the fields are taken as
        // UTC either way.
        if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d", &d.year, &d.month, &d.day, &d.hour, &d.minute, &d.second) < 3)
            Fail("clock takes unix seconds, +seconds or YYYY-MM-DDTHH:MM:SSZ");
        if (d.year < 1 || d.year > 9999 || d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31 || d.hour < 0 ||
            d.hour > 23 || d.minute < 0 || d.minute > 59 || d.second < 0 || d.second > 60)
            Fail("clock date is out of range: " + text);
        return Clock::FromUtc(d);
    }
    return static_cast<std::int64_t>(Bounded(text, "unix seconds", kClockLimitSeconds));
}

// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or
// values past U+10FFFF), which every answer must be.
bool IsUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        // Plain char may be signed, so the byte is made unsigned before it is compared and masked.
        const auto byte = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t value = 0;
        if (byte < 0x80) length = 1, value = byte;
        else if ((byte & 0xE0) == 0xC0) length = 2, value = byte & 0x1Fu;
        else if ((byte & 0xF0) == 0xE0) length = 3, value = byte & 0x0Fu;
        else if ((byte & 0xF8) == 0xF0) length = 4, value = byte & 0x07u;
        else return false;
        // A sequence cut off by the end of the text fails here, before the loop below would read
        // past it.
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            // Each following byte adds six bits: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
            value = (value << 6) | (next & 0x3Fu);
        }
        // Indexed by sequence length, this is the least value that needs that many bytes. C0 AF
        // decodes to 0x2F, below 0x80, so it is refused as overlong; ED A0 80 decodes to 0xD800
        // and is refused as a surrogate.
        constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

// Returns what follows the first run of blanks with its inner spacing kept: "type a  b" gives "a
// b", where splitting into words would lose the double space.
std::string RestOfLine(const std::string& line) {
    const auto space = line.find_first_of(" \t");
    if (space == std::string::npos) return {};
    const auto start = line.find_first_not_of(" \t", space);
    return start == std::string::npos ? std::string{} : line.substr(start);
}

// Kept by hand apart from the branches of Dispatch, so a new built-in command needs an entry here
// too. Commands added through hooks are appended by "help".
const char* kHelp =
    "load SCENE | frames N | seconds S | touch began|moved|ended X Y | tap X Y | tap @PATH | "
    "drag X1 Y1 X2 Y2 [STEPS] | drag @A @B [STEPS] | back | type TEXT | dump [PATH] | prefs | "
    "records [NAME] | clock UNIX|+SECONDS|ISO|system | screenshot PATH | scenes | quit";

}  // namespace

Json AutomationSession::Execute(const std::string& rawLine) {
    std::string line = rawLine;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
    std::istringstream words(line);
    std::string command;
    words >> command;
    std::vector<std::string> args;
    for (std::string w; words >> w;) args.push_back(w);
    // Blank lines and # lines leave before the UTF-8 check, so a comment may hold any bytes.
    if (command.empty() || command[0] == '#') return Json{{"ok", true}, {"skipped", true}};
    // Paths, texts and names are all UTF-8: a line that is not is refused whole.
    if (!IsUtf8(line)) {
        // Echoed with the bad bytes as U+FFFD, so the answer itself is valid.
        const Json echoed = Json::parse(Json(command).dump(-1, ' ', false, Json::error_handler_t::replace));
        return Json{{"ok", false}, {"command", echoed}, {"error", "the line is not valid UTF-8"}};
    }
    try {
        // These two take the rest of the line as one argument, spaces included. args then has
        // exactly one element, which may be empty.
        if (command == "type" || command == "screenshot") args = {RestOfLine(line)};
        Json answer = Dispatch(command, args);
        // Set after Dispatch, so these replace any "ok" or "frame" that an added command wrote
        // itself.
        answer["ok"] = true;
        answer["frame"] = Time::frameCount();
        return answer;
    } catch (const CommandError& e) {
        return Json{{"ok", false}, {"command", command}, {"error", e.message}};
    } catch (const FrameFailure&) {
        // Rethrown ahead of the general handlers, which would otherwise turn it into an ordinary
        // answer and let the session carry on.
        throw;
    } catch (const std::exception& e) {
        return Json{{"ok", false}, {"command", command}, {"error", e.what()}};
    } catch (...) {
        return Json{{"ok", false}, {"command", command}, {"error", "failed with an exception of unknown type"}};
    }
}

std::string AutomationSession::AnswerLine(const Json& answer) {
    // Indent -1 gives no line breaks, and those inside strings are escaped, so a reader can split
    // answers at line ends. The default error handler would throw on bad bytes instead of
    // replacing them.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Returns just the fields specific to the command; Execute adds the status. Built-in names are
// tried first, so an added command cannot override one.
Json AutomationSession::Dispatch(const std::string& command, const std::vector<std::string>& args) {
    Application& app = Application::Instance();
    SceneManager& scenes = SceneManager::Instance();
    auto need = [&](std::size_t n) {
        if (args.size() < n) Fail(command + " needs " + std::to_string(n) + " argument(s); try help");
    };

    if (command == "help") {
        std::string commands = kHelp;
        for (const auto& [name, added] : AutomationHooks::Shared().commands) commands += " | " + added.usage;
        return Json{{"commands", commands}};
    }
    if (command == "quit") {
        // The flag ends the loop in Run, while RequestQuit tells the application, which Frames
        // also checks.
        quit_ = true;
        app.RequestQuit();
        return Json::object();
    }
    if (command == "scenes") return Json{{"scenes", scenes.RegisteredNames()}, {"active", scenes.ActiveSceneName()}};
    if (command == "load") {
        need(1);
        if (!scenes.LoadScene(args[0])) Fail("no scene named " + args[0]);
        Frame();
        return Json{{"scene", scenes.ActiveSceneName()}};
    }
    if (command == "frames") {
        need(1);
        Frames(Count(args[0], "frames", 1'000'000));
        return Json{{"time", Time::time()}};
    }
    if (command == "seconds") {
        need(1);
        const double s = Number(args[0], "seconds");
        if (s < 0 || s > 36000) Fail("seconds must be between 0 and 36000");
        // Rounds to the nearest whole frame, since the division can land just under a whole number
        // and truncation would lose a frame. Less than half a step runs none.
        Frames(static_cast<int>(std::lround(s / Application::kFixedStep)));
        return Json{{"time", Time::time()}};
    }
    if (command == "touch") {
        need(3);
        TouchPhaseCommand phase;
        if (args[0] == "began") phase = TouchPhaseCommand::Began;
        else if (args[0] == "moved") phase = TouchPhaseCommand::Moved;
        else if (args[0] == "ended") phase = TouchPhaseCommand::Ended;
        else Fail("touch phase must be began, moved or ended");
        std::size_t i = 1;
        const Vec2 p = ReadPoint(args, i);
        // Unlike "tap" and "drag", this runs no frame, so the client decides how long the finger
        // stays down by sending "frames".
        Touch(phase, p);
        return Json{{"at", {p.x, p.y}}};
    }
    if (command == "tap") {
        std::size_t i = 0;
        const Vec2 p = ReadPoint(args, i);
        // Press and release fall in separate frames. The point is found once, so the release lands
        // on the same spot even if the object moves in between.
        Touch(TouchPhaseCommand::Began, p);
        Frame();
        Touch(TouchPhaseCommand::Ended, p);
        Frame();
        return Json{{"at", {p.x, p.y}}};
    }
    if (command == "drag") {
        std::size_t i = 0;
        const Vec2 from = ReadPoint(args, i);
        const Vec2 to = ReadPoint(args, i);
        // Both points and the step count are read before the touch begins, so a bad argument
        // cannot leave a finger down.
        const int steps = i < args.size() ? Count(args[i], "steps", 1000) : 10;
        Touch(TouchPhaseCommand::Began, from);
        Frame();
        // With 4 steps the moves land at 0.25, 0.5, 0.75 and 1 of the way, and the whole drag
        // takes 6 frames. With 0 steps the loop is skipped, so there is no division by zero.
        for (int s = 1; s <= steps; ++s) {
            Touch(TouchPhaseCommand::Moved, Lerp(from, to, static_cast<float>(s) / static_cast<float>(steps)));
            Frame();
        }
        Touch(TouchPhaseCommand::Ended, to);
        Frame();
        return Json{{"from", {from.x, from.y}}, {"to", {to.x, to.y}}};
    }
    if (command == "back") {
        auto& back = AutomationHooks::Shared().back;
        if (!back) Fail("back key is not available");
        back();
        Frame();
        return Json::object();
    }
    if (command == "type") {
        auto& text = AutomationHooks::Shared().text;
        if (!text) Fail("text input is not available");
        text(args.empty() ? std::string{} : args[0]);
        Frame();
        return Json::object();
    }
    if (command == "dump") {
        if (args.empty()) return Json{{"tree", DumpScenes()}};
        // The path is given without the @ that marks an object in a point.
        GameObject* object = FindAnywhere(args[0]);
        if (!object) Fail("no object " + args[0]);
        return Json{{"tree", DumpObject(*object)}};
    }
    if (command == "prefs") {
        auto& prefs = AutomationHooks::Shared().preferences;
        if (!prefs) Fail("no preferences store");
        return Json{{"prefs", prefs()}};
    }
    if (command == "records") {
        const auto& dumps = AutomationHooks::Shared().dumps;
        Json out = Json::object();
        for (const auto& [name, dump] : dumps)
            if (args.empty() || args[0] == name) out[name] = dump();
        // Only a name that matches nothing is an error; without a name, an empty set of records is
        // a valid answer.
        if (!args.empty() && out.empty()) Fail("no records named " + args[0]);
        return Json{{"records", out}};
    }
    if (command == "clock") {
        need(1);
        if (args[0] == "system") Clock::Unpin();
        else Clock::Pin(ParseInstant(args[0]));
        return Json{{"unix", Clock::NowUnix()}, {"pinned", Clock::IsPinned()}};
    }
    if (command == "screenshot") {
        if (args.empty() || args[0].empty()) Fail("screenshot needs a file path");
        auto& shot = AutomationHooks::Shared().screenshot;
        if (!shot) Fail("no renderer to take a screenshot with");
        if (!shot(args[0])) Fail("could not write " + args[0]);
        return Json{{"path", args[0]}};
    }
    const auto& added = AutomationHooks::Shared().commands;
    // An entry without a run function is treated as an unknown command.
    if (auto it = added.find(command); it != added.end() && it->second.run) {
        Json answer = Json::object();
        // A returned string is the error message, and whatever was put in answer is then dropped.
        if (std::optional<std::string> error = it->second.run(args, answer)) Fail(*error);
        return answer;
    }
    Fail("unknown command: " + command + "; try help");
}

int AutomationSession::Run(std::istream& in, std::ostream& out) {
    int errors = 0;
    // quit_ is tested before getline, so after "quit" the loop does not wait for another line.
    for (std::string line; !quit_ && std::getline(in, line);) {
        Json answer;
        try {
            answer = Execute(line);
        } catch (const FrameFailure& e) {
            // Execute threw and left no answer, so the command word is read again from the line.
            // The flush gets the error out before the exception leaves Run, which then returns no
            // count.
            std::istringstream words(line);
            std::string command;
            words >> command;
            out << AnswerLine(Json{{"ok", false}, {"command", command}, {"error", std::string("a frame failed: ") + e.what()}})
                << "\n"
                << std::flush;
            throw;
        }
        // Any answer with this key is dropped without output, so an added command must not use it.
        if (answer.contains("skipped")) continue;
        if (!answer.value("ok", false)) ++errors;
        // Flushed each time, since a client may wait for the answer before it sends the next
        // command.
        out << AnswerLine(answer) << "\n" << std::flush;
    }
    return errors;
}

}  // namespace engine
