/*
 * Answers review requests and launches inside the call itself, so callbacks run before it returns,
 * and creates the default review service on first use.
 */
#include "engine/sdk/StoreReviewStandIn.h"

#include "engine/core/Log.h"

namespace eng::sdk {

StoreReview& StoreReviewService::review() {
    if (!review_) review_ = std::make_unique<StoreReviewStandIn>();
    return *review_;
}

void StoreReviewStandIn::RequestReview(std::function<void(const std::string&, const std::string&)> onDone) {
    // Counted before the callback test, so a request without a callback still shows.
    ++requests_;
    if (!onDone) return;
    if (requestFails_) onDone("", "review request refused");
    else onDone("stand-in-review", "");
}

void StoreReviewStandIn::LaunchReviewFlow(const std::string& ticket, std::function<void()> onClosed) {
    ++launches_;
    Log::Info("Store review: the review sheet opens ({})", ticket);
    if (onClosed) onClosed();
}

} // namespace eng::sdk
