#pragma once
// The review flow. On the desktop the store's review dialog is the game's
// page, opened in the browser: the request for a flow hands out a ticket
// for that page, and launching it opens the page. Failures are logged by the
// error's name and nothing else happens.
#include <optional>
#include <string>

#include "engine/core/Singleton.h"

class InAppReviewManager final : public engine::Singleton<InAppReviewManager> {
public:
    static constexpr const char* kObjectName = "InAppReviewManager";

    enum class ReviewErrorCode { NoError, InvalidRequest, ErrorOpeningBrowser };

    // The review-flow ticket: the page to open; none between flows.
    std::optional<std::string> playReviewInfo;
    bool reviewManager = false;  // the review client was made

    void AndroidTryStartingReviewFlow();
    static bool IOSTryStartingReviewFlow() { return false; }

    static const char* ErrorName(ReviewErrorCode code);

private:
    void LaunchReviewFlow();
};
