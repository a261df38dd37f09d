/*
 * Stores each accepted event as a JSON line in the data folder and, when a collector address is
 * active, hands the same line to an upload worker. The setters only keep values until Initialise
 * reads them, builds the worker and points the network probe at the collector. RecordEvent drops
 * events until Initialise has succeeded and CheckConsent has granted consent, so both have to run
 * first. The file is written on the calling thread before the line is queued, so a failed post
 * leaves the stored copy alone.
 */
#include "services/AnalyticsClient.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/Network.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "services/AnalyticsEventLine.h"
#include "services/CollectorUrl.h"

namespace {

// Goes into an HTTP header: keep it to a plain name.
bool IsPlainEnvironmentName(const std::string& name) {
    // The unsigned char parameter matters: std::isalnum is undefined for the negative values a
    // plain char can hold. Line breaks fail the test as well, so a name cannot start a second
    // header line.
    return !name.empty() && name.size() <= 64 && std::ranges::all_of(name, [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '_' || c == '.';
    });
}

}  // namespace

AnalyticsClient::~AnalyticsClient() {
    // The probe address is shared by the process. It is cleared only while it is still this
    // client's, so an address set since then stays in place.
    if (!activeUrl_.empty() && engine::Network::ProbeUrl() == activeUrl_) engine::Network::SetProbeUrl({});
}

bool AnalyticsClient::SetCollectorUrl(const std::string& url) {
    if (url.empty()) {
        // An empty string here is not the same as an unset optional: it keeps Initialise from
        // using the address in the preferences, so events are only stored.
        urlSetting_ = std::string();
        return true;
    }
    std::string why;
    if (!IsAcceptedCollectorUrl(url, &why)) {
        engine::Log::Error("Analytics: refusing collector address \"" + url + "\": " + why);
        return false;
    }
    urlSetting_ = url;
    return true;
}

void AnalyticsClient::Initialise(const AnalyticsOptions& options, std::function<void(AnalyticsResult)> done) {
    std::string environment;
    if (options.environmentName) {
        if (!IsPlainEnvironmentName(*options.environmentName)) {
            engine::Log::Error("Analytics: environment names are letters, digits, '-', '_' and '.'");
            if (done) done({false, "InvalidEnvironmentName"});
            return;
        }
        environment = *options.environmentName;
    }

    std::string url = urlSetting_.value_or(engine::Preferences::Shared().GetString(kUrlPreference));
    // Only the preference needs checking here, since SetCollectorUrl has already checked its own
    // value. A bad preference does not fail the start-up; it only turns posting off.
    if (!url.empty() && !urlSetting_) {
        std::string why;
        if (!IsAcceptedCollectorUrl(url, &why)) {
            engine::Log::Error("Analytics: ignoring the collector address in the preferences: " + why);
            url.clear();
        }
    }

    // The reset joins the old worker, which first tries to post what it still holds, so this call
    // can block on the network.
    uploader_.reset();  // a second start-up replaces the first one's worker
    activeUrl_ = url;
    if (!url.empty()) {
        UploaderSettings settings = uploaderSettings_;
        settings.url = url;
        settings.environment = environment;
        uploader_ = std::make_unique<AnalyticsUploader>(std::move(settings));
        engine::Network::SetProbeUrl(url);
    }
    initialised_ = true;
    if (done) done({});
}

void AnalyticsClient::CheckConsent(std::function<void(AnalyticsResult)> done) {
    // A refusal holds for the rest of the process, whatever the setting says later.
    if (consent_ != Consent::Refused) consent_ = consentSetting_ ? Consent::Granted : Consent::Refused;
    if (!done) return;
    if (consent_ == Consent::Granted) done({});
    else done({false, kConsentRefused});
}

void AnalyticsClient::RecordEvent(const std::string& name, const AnalyticsParams& params) {
    if (!initialised_ || consent_ != Consent::Granted) {
        engine::Log::Debug("Analytics: not started or no consent, event " + name + " dropped");
        return;
    }
    if (name.empty()) {
        engine::Log::Warning("Analytics: an event without a name was dropped");
        return;
    }
    // The line is built once so that the file and the collector get the same text and the same
    // time.
    const std::string line = AnalyticsEventLine(name, params, engine::Clock::NowUnix());
    AppendLine(line);
    if (uploader_) uploader_->Enqueue(line);
}

void AnalyticsClient::Flush() {
    if (uploader_) uploader_->Flush();
}

bool AnalyticsClient::WaitForUploads(std::chrono::milliseconds limit) {
    // Lines queued without a Flush count as pending too, so the wait may then last until the batch
    // delay runs out.
    return !uploader_ || uploader_->WaitIdle(limit);
}

void AnalyticsClient::AppendLine(const std::string& line) const {
    const auto path = engine::DataFolder::Path(kFileName);
    if (path.empty()) return;  // no data folder: already logged by DataFolder
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        engine::Log::Error("Analytics: cannot open " + path.string() + ": " + std::strerror(errno));
        return;
    }
    // One write per line: with O_APPEND a line is never split by another writer.
    const std::string text = line + '\n';
    ssize_t written;
    // EINTR means that no byte was written, so trying again cannot store the line twice.
    do {
        written = ::write(fd, text.data(), text.size());
    } while (written < 0 && errno == EINTR);
    if (written < 0) {
        engine::Log::Error("Analytics: cannot write " + path.string() + ": " + std::strerror(errno));
    } else if (static_cast<std::size_t>(written) != text.size()) {
        // A partial line would spoil the file for readers: cut it off again.
        engine::Log::Error("Analytics: short write to " + path.string() + ", event not stored");
        const off_t end = ::lseek(fd, 0, SEEK_END);
        if (end >= written && ::ftruncate(fd, end - written) != 0)
            engine::Log::Error("Analytics: cannot remove the partial line from " + path.string());
    }
    if (::close(fd) != 0) engine::Log::Error("Analytics: cannot close " + path.string());
}
