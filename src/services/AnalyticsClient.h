#pragma once
// The desktop analytics service.
//
// Every recorded event is appended as one JSON line (see AnalyticsEventLine.h)
// to "analytics.jsonl" in the data folder. When a collector address is
// configured the events are also posted to it in batches from a worker thread
// (AnalyticsUploader). Consent is granted unless switched off
// (--no-analytics-consent); once refused, nothing is recorded or sent by this
// client again.
#include <memory>
#include <optional>
#include <string>

#include "services/AnalyticsService.h"
#include "services/AnalyticsUploader.h"

class AnalyticsClient : public AnalyticsService {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    // Preference holding the collector address, used when none was set here.
    static constexpr const char* kUrlPreference = "ANALYTICS_URL";
    // The reason named when the consent check fails.
    static constexpr const char* kConsentRefused = "ConsentRefused";

    AnalyticsClient() = default;
    ~AnalyticsClient() override;

    // --- settings, applied by the next Initialise ---
    // --analytics-url: false (logged, nothing changed) for anything but a
    // well-formed http:// or https:// address. Empty clears it.
    bool SetCollectorUrl(const std::string& url);
    // --no-analytics-consent calls this with false.
    void SetConsentGranted(bool granted) { consentSetting_ = granted; }
    // Batch size, timeouts (tests shorten them); the address comes from SetCollectorUrl.
    void SetUploaderSettings(const UploaderSettings& settings) { uploaderSettings_ = settings; }

    // --- AnalyticsService ---
    void Initialise(const AnalyticsOptions& options, std::function<void(AnalyticsResult)> done) override;
    void CheckConsent(std::function<void(AnalyticsResult)> done) override;
    void RecordEvent(const std::string& name, const AnalyticsParams& params) override;
    void Flush() override;

    bool IsInitialised() const { return initialised_; }
    // The collector in use after Initialise; empty when events are only stored.
    const std::string& ActiveCollectorUrl() const { return activeUrl_; }
    // Waits for the worker to post what was flushed (tests, shutdown).
    bool WaitForUploads(std::chrono::milliseconds limit);

private:
    enum class Consent { Unknown, Granted, Refused };

    void AppendLine(const std::string& line) const;

    std::optional<std::string> urlSetting_;   // unset: ask the preferences
    bool consentSetting_ = true;
    UploaderSettings uploaderSettings_;
    bool initialised_ = false;
    Consent consent_ = Consent::Unknown;
    std::string activeUrl_;
    std::unique_ptr<AnalyticsUploader> uploader_;
};
