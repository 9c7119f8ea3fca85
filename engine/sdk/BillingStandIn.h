#pragma once
// The store with no store behind it. It sells the products it is given and keeps every purchase in a
// ledger file in the data directory, one line per change, flushed to the disk before a result is given, so
// a purchase confirmed just before the app was killed is still owned at the next start. Headless, every
// purchase ends as its setting says; in the window the player confirms or cancels a simulated purchase
// on a sheet drawn over the game.
#include <map>
#include <optional>
#include <string>

#include "engine/sdk/Billing.h"

namespace eng::sdk {

enum class StoreAnswer { Confirm, Cancel, Pending, Fail };
// "confirm", "cancel", "pending" or "fail".
std::optional<StoreAnswer> ParseStoreAnswer(const std::string& text);

class BillingStandIn : public Billing {
public:
    static constexpr const char* kLedgerFile = "store_ledger.jsonl";

    explicit BillingStandIn(Engine& engine);
    ~BillingStandIn() override;
    BillingStandIn(const BillingStandIn&) = delete;
    BillingStandIn& operator=(const BillingStandIn&) = delete;

    void SetAnswer(StoreAnswer answer) { answer_ = answer; }
    void AddProduct(const StoreProduct& product) { products_[product.id] = product; }

    std::vector<StoreProduct> QueryProducts(const std::vector<std::string>& ids) override;
    void Purchase(const std::string& productId, std::function<void(const PurchaseResult&)> onResult) override;
    void Acknowledge(const std::string& token) override;
    std::vector<StorePurchase> QueryPurchases() override;

    // A purchase the store confirms without telling the app (the app was killed before the result came).
    std::string ConfirmUnseen(const std::string& productId);

private:
    struct Sheet;
    void Answer(StoreAnswer answer, const std::string& productId, std::function<void(const PurchaseResult&)> onResult);
    void Tick();
    // Appends one change to the ledger and flushes it; false when the disk refused it.
    bool Record(const std::string& token, const std::string& productId, const char* state);
    std::string NewToken();

    Engine& engine_;
    std::string ledgerPath_;
    StoreAnswer answer_ = StoreAnswer::Confirm;
    std::map<std::string, StoreProduct> products_;
    std::unique_ptr<Sheet> sheet_;
    int hook_ = 0;
};

} // namespace eng::sdk
