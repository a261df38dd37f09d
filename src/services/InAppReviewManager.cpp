/*
 * Checks the store page's address, then opens it in the browser. The address passes between the
 * two steps in playReviewInfo, which launching empties, so every launch needs a new start.
 */
#include "services/InAppReviewManager.h"

#include "engine/base/Log.h"
#include "engine/platform/Browser.h"
#include "services/ServiceAddresses.h"

const char* InAppReviewManager::ErrorName(ReviewErrorCode code) {
    switch (code) {
    case ReviewErrorCode::NoError: return "NoError";
    case ReviewErrorCode::InvalidRequest: return "InvalidRequest";
    case ReviewErrorCode::ErrorOpeningBrowser: return "ErrorOpeningBrowser";
    }
    // Reached only by a value outside the enumeration, such as one made by a cast.
    return "Unknown";
}

void InAppReviewManager::AndroidTryStartingReviewFlow() {
    engine::Log::Info("Android In App Review: initialize flow");
    reviewManager = true;
    const std::string page = ServiceAddresses::StorePageUrl();
    if (!engine::Browser::IsWebAddress(page)) {
        engine::Log::Error(ErrorName(ReviewErrorCode::InvalidRequest));
        return;
    }
    playReviewInfo = page;
    LaunchReviewFlow();
}

void InAppReviewManager::LaunchReviewFlow() {
    engine::Log::Info("Android In App Review: try launch flow");
    if (!reviewManager || !playReviewInfo) {
        engine::Log::Error(std::string("Android In App Review Error: RevieManager is null:") +
                           (reviewManager ? "False" : "True") +
                           ", playReviewInfo is null: " + (playReviewInfo ? "False" : "True"));
        return;
    }
    // Copied first because the reset destroys the stored string. The ticket is spent even when the
    // browser fails to open.
    const std::string page = *playReviewInfo;
    playReviewInfo.reset();
    if (!engine::Browser::Open(page)) engine::Log::Error(ErrorName(ReviewErrorCode::ErrorOpeningBrowser));
}
