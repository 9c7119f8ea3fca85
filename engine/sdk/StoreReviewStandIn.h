#pragma once
// The store review with no store behind it: a request completes at once (or, when set so, fails), and the
// review sheet closes at once. It counts both so tests can see what the game asked for.
#include "engine/sdk/StoreReview.h"

namespace eng::sdk {

class StoreReviewStandIn : public StoreReview {
public:
    void SetRequestFails(bool fails) { requestFails_ = fails; }
    int requests() const { return requests_; }
    int launches() const { return launches_; }

    void RequestReview(std::function<void(const std::string&, const std::string&)> onDone) override;
    void LaunchReviewFlow(const std::string& ticket, std::function<void()> onClosed) override;

private:
    bool requestFails_ = false;
    int requests_ = 0;
    int launches_ = 0;
};

} // namespace eng::sdk
