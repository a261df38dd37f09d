/*
 * Declares the game's command-line options and turns their text into process-wide settings. The
 * caller parses the arguments with the object MakeAppOptions returns, then hands it to
 * ApplyProcessOptions, which stops at the first bad value and returns its message, or returns
 * nullopt once the settings are in place. The small parsers are shared with the start-up code,
 * which calls them again for the language and the frame count, so a value accepted here reads the
 * same there. State lives in the shared log, random, storage, ad and analytics services rather
 * than in this code.
 */
#include "AppOptions.h"

#include <charconv>
#include <filesystem>
#include <memory>
#include <system_error>

#include "ads/network/AdNetworkService.h"
#include "ads/network/TestAdMode.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/Display.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "locale/LangCode.h"
#include "services/AnalyticsClient.h"
#include "services/AnalyticsSupport.h"
#include "wheel/WheelRandom.h"

// Options declared with a placeholder such as "FILE" are read through Value; the rest are flags
// read through Has. Both look the option up by its string, so a renamed option must be renamed at
// each lookup too.
engine::CommandLine MakeAppOptions() {
    engine::CommandLine cl;
    cl.Add("help", "show this help and exit");
    cl.Alias('h', "help");
    cl.Add("version", "print the version and exit");
    cl.Add("headless", "run without a window or audio device, fixed 1/60 s frames");
    cl.Add("control", "read automation commands on standard input (see docs/automation.md); headless unless --window is given");
    // If --control is given as well, the script runs and standard input is not read for commands.
    cl.Add("script", "run automation commands from a file; headless unless --window is given", "FILE");
    cl.Add("frames", "headless without control: run this many frames, then quit (default 60)", "N");
    cl.Add("scene", "first scene to open", "NAME");
    cl.Add("seed", "seed of the game's randomness", "N");
    cl.Add("data-dir", "folder for saves and preferences", "DIR");
    cl.Add("assets", "folder of the built-in resources", "DIR");
    cl.Add("window", "window size in pixels (default 540x960)", "WxH");
    cl.Add("screen", "headless screen size in pixels (default 1080x1920)", "WxH");
    cl.Add("safe-area", "simulate a notch: insets in pixels from the left, top, right and bottom edges", "L,T,R,B");
    cl.Add("mute", "no sound (headless runs are always silent)");
    cl.Add("report-frames", "print the frames drawn in each second of wall-clock time (bench/drag_fps.sh)");
    cl.Add("report-first-frame", "in a window: print when the first frame was presented, then quit (bench/first_frame.sh)");
    cl.Add("analytics-url", "also post analytics events to this http(s) collector", "URL");
    cl.Add("no-analytics-consent", "refuse analytics consent: no event is stored or sent");
    cl.Add("ads", "test ad network: fill, nofill, fail, offline or slow (default: the ADS_TEST_MODE setting, else fill)",
           "MODE");
    cl.Add("log-level", "debug, info, warning, error or off", "LEVEL");
    cl.Add("language", "play in this language, EN or IT, instead of the English every launch selects", "CODE");
    // Without --scene, this option also makes the category scene the first one opened.
    cl.Add("category", "open this category's level (its record name, e.g. Animali); needs --lang it", "NAME");
    cl.Add("lang", "the same as --language, in either case: it or en (Italian also offers the categories)", "CODE");
    // A reminder run leaves before ApplyProcessOptions, so the other options are not validated in
    // it.
    cl.Add("remind", "show the reminder with this title on the desktop, start the game if it is clicked, and exit",
           "TITLE");
    cl.Add("remind-text", "the reminder's text (with --remind)", "TEXT");
    cl.Add("opened-by-notification", "the game was started by a click on its reminder");
    return cl;
}

// Folds only ASCII a to z, whatever the locale: "it" becomes "IT", and other bytes reach
// ParseLangCode unchanged.
std::optional<LangCode> ParseLangCodeAnyCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return ParseLangCode(upper);
}

// --lang wins whenever it is present: a bad code there gives nullopt rather than falling back to
// --language.
std::optional<LangCode> LaunchLanguage(const engine::CommandLine& options) {
    if (auto code = options.Value("lang")) return ParseLangCodeAnyCase(*code);
    if (auto code = options.Value("language")) return ParseLangCode(*code);
    return std::nullopt;
}

std::optional<int> ParseFrameCount(const std::string& text) {
    constexpr int kMostFrames = 100'000'000;  // about 19 days at 60 frames a second
    int frames = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), frames);
    // The end check refuses trailing text: "60" gives 60, but "60x" stops at the x. A number too
    // large for int sets the error, and "-5" parses but fails the range test.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || frames < 0 || frames > kMostFrames)
        return std::nullopt;
    return frames;
}

namespace {

// Values that name things which must exist, checked before the game starts.
std::optional<std::string> CheckPaths(const engine::CommandLine& options) {
    namespace fs = std::filesystem;
    // With an error code these calls don't throw; a path that cannot be examined counts as missing
    // or as no folder.
    std::error_code ec;
    if (auto script = options.Value("script")) {
        // Not opened here: a pipe (--script <(...)) can be read only once.
        if (!fs::exists(*script, ec)) return "--script " + *script + ": no such file";
        if (fs::is_directory(*script, ec)) return "--script " + *script + " is a folder; it takes a file of commands";
    }
    if (auto assets = options.Value("assets"); assets && !fs::is_directory(*assets, ec))
        return "--assets " + *assets + " is not a folder; it takes the folder of the built-in resources";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ApplyProcessOptions(const engine::CommandLine& options) {
    if (auto frames = options.Value("frames"); frames && !ParseFrameCount(*frames))
        return "--frames takes a whole number of frames, 0 or more (got \"" + *frames + "\")";
    if (auto error = CheckPaths(options)) return error;
    if (auto code = options.Value("language"); code && !ParseLangCode(*code))
        return "--language takes EN or IT (got \"" + *code + "\")";
    if (auto code = options.Value("lang"); code && !ParseLangCodeAnyCase(*code))
        return "--lang takes it or en (got \"" + *code + "\")";
    // An absent language also differs from IT, so --category alone is refused. Coming after both
    // language checks, it leaves a misspelt code to its own message.
    if (options.Has("category") && LaunchLanguage(options) != LangCode::IT)
        return "--category: the categories are offered only in Italian; add --lang it";
    if (auto level = options.Value("log-level")) {
        engine::LogLevel parsed;
        if (!engine::Log::ParseLevel(*level, parsed)) return "unknown log level " + *level;
        engine::Log::SetLevel(parsed);
    }
    if (auto seed = options.Value("seed")) {
        unsigned long long value = 0;
        // Parsing into an unsigned type makes a minus sign an error, and so is a number that does
        // not fit.
        const auto [end, error] = std::from_chars(seed->data(), seed->data() + seed->size(), value);
        if (seed->empty() || error != std::errc{} || end != seed->data() + seed->size())
            return "--seed takes a whole number, 0 or more (got \"" + *seed + "\")";
        engine::Random::Shared().Seed(value);
        // The wheel's prizes come from their own generator, seeded from entropy unless told.
        PelmorGames::PickerWheelUI::WheelRandom::Seed(value);
    }
    if (auto dir = options.Value("data-dir")) {
        // The folder must be set before the preferences are reopened, so that they come from the
        // new place.
        if (!engine::DataFolder::Set(*dir)) return "cannot use " + *dir + " as the data folder";
        engine::Preferences::ReopenShared();
    }
    if (auto assets = options.Value("assets")) engine::Resources::SetRoot(*assets);
    // Start-up unwraps these sizes without testing them again, so a malformed one has to be
    // stopped here. Both are checked because a window that fails to open falls back to the
    // headless screen.
    for (const char* sizeOption : {"window", "screen"})
        if (auto size = options.Value(sizeOption); size && !engine::CommandLine::ParseSize(*size))
            return std::string("--") + sizeOption + " takes WIDTHxHEIGHT, for example 540x960";
    // The same holds for the insets, which are later read by index, 0 to 3.
    if (auto insets = options.Value("safe-area"); insets && !engine::CommandLine::ParseIntList(*insets, 4))
        return "--safe-area takes four whole numbers: left,top,right,bottom";

    const std::optional<TestAdMode> ads = AdNetworkService::ChooseMode(options.Value("ads"));
    if (!ads) return "--ads takes fill, nofill, fail, offline or slow (got \"" + options.Value("ads").value_or("") + "\")";
    AdNetworkService::UseTestNetwork(*ads);

    auto analytics = std::make_unique<AnalyticsClient>();
    // Consent and collector are set while the client is still owned here. A refused address
    // destroys it on return, before it becomes the service in use.
    analytics->SetConsentGranted(!options.Has("no-analytics-consent"));
    if (auto url = options.Value("analytics-url"); url && !analytics->SetCollectorUrl(*url))
        return "--analytics-url takes an http:// or https:// address";
    AnalyticsSupport::UseService(std::move(analytics));
    return std::nullopt;
}
