#pragma once
// The app store's in-app review: a request that either completes with a review ticket or fails, then the
// review flow launched with that ticket. Callbacks run on the main thread.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"

namespace eng::sdk {

class StoreReview {
public:
    virtual ~StoreReview() = default;
    // onDone(ticket, error): error is empty when the request completed.
    virtual void RequestReview(std::function<void(const std::string& ticket, const std::string& error)> onDone) = 0;
    // Shows the store's review sheet for a ticket of a completed request.
    virtual void LaunchReviewFlow(const std::string& ticket, std::function<void()> onClosed) = 0;
};

// The review service of one engine: the stand-in unless a test or platform put another in its place.
class StoreReviewService : public Engine::Service {
public:
    StoreReview& review();
    void Set(std::unique_ptr<StoreReview> review) { review_ = std::move(review); }

private:
    std::unique_ptr<StoreReview> review_;
};

} // namespace eng::sdk
