#pragma once
// A mobile store's in-app billing: products with their prices, a purchase flow that ends confirmed,
// cancelled, pending or failed, the acknowledgement that tells the store the goods were delivered, and the
// owned purchases, read again at every start so nothing confirmed while the app was away is lost. Results
// come on the main thread.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace eng::sdk {

struct StoreProduct {
    std::string id;
    double price = 0;      // in the store's currency
    std::string priceText; // as the store shows it
};

enum class PurchaseOutcome { Confirmed, Cancelled, Pending, Failed };

struct StorePurchase {
    std::string token; // the store's id of this one purchase
    std::string productId;
    bool acknowledged = false;
};

struct PurchaseResult {
    PurchaseOutcome outcome = PurchaseOutcome::Failed;
    StorePurchase purchase; // filled when confirmed or pending
    std::string error;      // why it failed
};

class Billing {
public:
    virtual ~Billing() = default;
    // The products of these ids the store sells, with prices; unknown ids are left out.
    virtual std::vector<StoreProduct> QueryProducts(const std::vector<std::string>& ids) = 0;
    // Starts the purchase flow; onResult runs once, on the main thread.
    virtual void Purchase(const std::string& productId, std::function<void(const PurchaseResult&)> onResult) = 0;
    // The goods of a confirmed purchase are delivered; the store stops listing it as unacknowledged.
    virtual void Acknowledge(const std::string& token) = 0;
    // Every confirmed purchase the store holds for this player, acknowledged or not.
    virtual std::vector<StorePurchase> QueryPurchases() = 0;
};

// The billing of one engine: the stand-in unless a test or platform put another in its place.
class BillingService : public Engine::Service {
public:
    Billing& billing();
    void Set(std::unique_ptr<Billing> billing) { billing_ = std::move(billing); }

private:
    std::unique_ptr<Billing> billing_;
};

} // namespace eng::sdk
