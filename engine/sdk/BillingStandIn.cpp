/*
 * Simulates a purchase from request to owned goods, with an append-only ledger file as the record
 * of what was bought. Purchase either posts an answer to the main thread (headless) or opens a
 * sheet whose buttons Tick reads at the Input stage; both ways end in Answer, which writes the
 * ledger before it reports success. QueryPurchases and Acknowledge read the ledger afresh, so
 * there is no copy in memory to keep in step with the disk. A set sheet_ means a purchase is
 * waiting for the player.
 */
#include "engine/sdk/BillingStandIn.h"

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderService.h"

namespace eng::sdk {

namespace {
constexpr Color kBackdrop{0.04f, 0.05f, 0.09f, 0.85f};
constexpr Color kPanel{0.13f, 0.16f, 0.26f, 1};
constexpr Color kBuy{0.25f, 0.7f, 0.35f, 1};
constexpr Color kCancel{0.55f, 0.58f, 0.66f, 1};
constexpr Color kText{0.95f, 0.96f, 1.0f, 1};

struct LedgerEntry {
    std::string productId;
    std::string state; // "pending", "confirmed" or "acknowledged"
};

// The last state of every purchase in the ledger; a line that does not read (a torn last write) is skipped.
std::vector<std::pair<std::string, LedgerEntry>> ReadLedger(const std::string& path) {
    // Kept in the order purchases first appear. A "confirmed" and then an "acknowledged" line for
    // one token leave a single entry, acknowledged, in the first line's place.
    std::vector<std::pair<std::string, LedgerEntry>> entries;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        // A missing field reads as null here and so fails the string test. The check must come
        // before the reads below, because operator[] on a const json requires the key to exist.
        if (j.is_discarded() || !j.is_object() || !j.value("token", nlohmann::json()).is_string() ||
            !j.value("product", nlohmann::json()).is_string() || !j.value("state", nlohmann::json()).is_string()) {
            Log::Warning("Store stand-in: a line of {} does not read, skipped: {}", path, Log::Excerpt(line));
            continue;
        }
        const std::string token = j["token"];
        LedgerEntry entry{j["product"], j["state"]};
        auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == token; });
        if (it == entries.end()) entries.emplace_back(token, entry);
        else it->second = entry;
    }
    return entries;
}
} // namespace

// Matches the exact lower-case words, so "Confirm" gives nullopt; the caller decides what to do
// then.
std::optional<StoreAnswer> ParseStoreAnswer(const std::string& text) {
    if (text == "confirm") return StoreAnswer::Confirm;
    if (text == "cancel") return StoreAnswer::Cancel;
    if (text == "pending") return StoreAnswer::Pending;
    if (text == "fail") return StoreAnswer::Fail;
    return std::nullopt;
}

// The confirmation sheet of the window: the product, its price, a buy and a cancel button.
struct BillingStandIn::Sheet {
    RenderService& render;
    InputService& input;
    std::string productId;
    std::string priceText;
    std::function<void(const PurchaseResult&)> onResult;
    int overlay = 0;

    static Rect Panel(Vector2 s) { return {s.x * 0.25f, s.y * 0.25f, s.x * 0.5f, s.y * 0.5f}; }
    // On a 1280x720 screen the panel is 640x360 at (320, 180); Buy spans x 371.2 to 614.4 and
    // Cancel 665.6 to 908.8, so they never overlap. Draw and Tick share these functions, which
    // keeps the touch areas on the drawn buttons.
    static Rect BuyButton(Vector2 s) {
        const Rect p = Panel(s);
        return {p.x + p.width * 0.08f, p.y + p.height * 0.1f, p.width * 0.38f, p.height * 0.22f};
    }
    static Rect CancelButton(Vector2 s) {
        const Rect p = Panel(s);
        return {p.x + p.width * 0.54f, p.y + p.height * 0.1f, p.width * 0.38f, p.height * 0.22f};
    }
    void Draw(Painter& painter) const {
        if (!painter.drawsPixels()) return;
        const Vector2 s = painter.size();
        // Sizes are given for a shorter side of 720: at 1920x1080 unit is 1.5 and the title's 36
        // becomes 54.
        const float unit = std::min(s.x, s.y) / 720.0f;
        painter.FillRect({0, 0, s.x, s.y}, kBackdrop);
        const Rect p = Panel(s);
        painter.FillRoundedRect(p, 24 * unit, kPanel);
        painter.DrawText("Confirm purchase (test store)", {p.Center().x, p.y + p.height * 0.82f}, 36 * unit, kText);
        painter.DrawText(productId, {p.Center().x, p.y + p.height * 0.64f}, 28 * unit, kText);
        painter.DrawText(priceText, {p.Center().x, p.y + p.height * 0.48f}, 40 * unit, kText);
        const Rect buy = BuyButton(s), cancel = CancelButton(s);
        painter.FillRoundedRect(buy, 16 * unit, kBuy);
        painter.DrawText("Buy", buy.Center(), 34 * unit, kText);
        painter.FillRoundedRect(cancel, 16 * unit, kCancel);
        painter.DrawText("Cancel", cancel.Center(), 34 * unit, kText);
    }
};

BillingStandIn::BillingStandIn(Engine& engine)
    : engine_(engine), ledgerPath_(engine.userDataDir() + "/" + kLedgerFile) {
    hook_ = engine_.AddStageHook(FrameStage::Input, [this] { Tick(); });
}

// The overlay and the hook both capture this, so neither may be called after it is gone. The hook
// is removed only while engine_ is still the current engine.
BillingStandIn::~BillingStandIn() {
    if (sheet_) sheet_->render.RemoveOverlay(sheet_->overlay);
    if (Engine::TryGet() == &engine_) engine_.RemoveStageHook(hook_);
}

std::vector<StoreProduct> BillingStandIn::QueryProducts(const std::vector<std::string>& ids) {
    std::vector<StoreProduct> found;
    for (const std::string& id : ids)
        if (auto it = products_.find(id); it != products_.end()) found.push_back(it->second);
    return found;
}

void BillingStandIn::Purchase(const std::string& productId, std::function<void(const PurchaseResult&)> onResult) {
    auto product = products_.find(productId);
    // The refusal is posted rather than called here, so the caller's code after Purchase does not
    // have to expect onResult to have run. An open sheet is the reason given even when the product
    // is unknown too.
    if (product == products_.end() || sheet_) {
        const std::string error = sheet_ ? "another purchase is under way" : "no such product";
        engine_.mainThread().Post([onResult, error] {
            if (onResult) onResult({PurchaseOutcome::Failed, {}, error});
        });
        return;
    }
    // answer_ is copied as the purchase starts, so a later SetAnswer affects only later purchases.
    // No sheet is opened on this path, so several headless purchases can wait at once.
    if (engine_.headless()) {
        // The answer comes a frame later, as a store's would.
        engine_.mainThread().Post(
            [this, productId, onResult, answer = answer_] { Answer(answer, productId, onResult); });
        return;
    }
    // The sheet is made before the overlay because the draw callback goes through sheet_, and the
    // overlay's id is stored in it for the removal.
    sheet_ = std::make_unique<Sheet>(Sheet{engine_.GetService<RenderService>(), engine_.GetService<InputService>(),
                                           productId, product->second.priceText, std::move(onResult), 0});
    sheet_->overlay = sheet_->render.AddOverlay(100001, [this](Painter& p) {
        if (sheet_) sheet_->Draw(p);
    });
}

// Only a touch that begins on a button chooses; one dragged onto a button is cancelled without an
// answer. If touches begin on both buttons in one frame, the later in the list decides.
void BillingStandIn::Tick() {
    if (!sheet_) return;
    const Vector2 screen = sheet_->render.screenSize();
    std::optional<StoreAnswer> chosen;
    for (const Pointer& p : sheet_->input.pointers()) {
        if (p.phase == PointerPhase::Ended || p.phase == PointerPhase::Canceled) continue;
        if (p.phase == PointerPhase::Began && Sheet::BuyButton(screen).Contains(p.position)) chosen = StoreAnswer::Confirm;
        if (p.phase == PointerPhase::Began && Sheet::CancelButton(screen).Contains(p.position))
            chosen = StoreAnswer::Cancel;
        // The sheet takes every touch while it is up.
        sheet_->input.QueuePointerCancel(p.id);
    }
    if (!chosen) return;
    // sheet_ is emptied before the answer is given, so onResult can start another purchase without
    // being refused as under way. done keeps the product id alive until Answer returns.
    std::unique_ptr<Sheet> done = std::move(sheet_);
    done->render.RemoveOverlay(done->overlay);
    Answer(*chosen, done->productId, std::move(done->onResult));
}

void BillingStandIn::Answer(StoreAnswer answer, const std::string& productId,
                            std::function<void(const PurchaseResult&)> onResult) {
    PurchaseResult result;
    switch (answer) {
    case StoreAnswer::Confirm:
    case StoreAnswer::Pending: {
        const std::string token = NewToken();
        const bool confirmed = answer == StoreAnswer::Confirm;
        // A refused write turns even a confirmed or pending answer into Failed, so the caller is
        // not told of a purchase the ledger did not take.
        if (!Record(token, productId, confirmed ? "confirmed" : "pending")) {
            result = {PurchaseOutcome::Failed, {}, "the ledger could not be written"};
            break;
        }
        result = {confirmed ? PurchaseOutcome::Confirmed : PurchaseOutcome::Pending, {token, productId, false}, ""};
        break;
    }
    case StoreAnswer::Cancel: result = {PurchaseOutcome::Cancelled, {}, ""}; break;
    case StoreAnswer::Fail: result = {PurchaseOutcome::Failed, {}, "the store refused the purchase"}; break;
    }
    if (onResult) onResult(result);
}

// Writes the confirmed line and calls nobody, so the app learns of the purchase through
// QueryPurchases. The product need not be among those added.
std::string BillingStandIn::ConfirmUnseen(const std::string& productId) {
    const std::string token = NewToken();
    return Record(token, productId, "confirmed") ? token : "";
}

// Acts on the last state of the token: an unknown, pending or already acknowledged one writes
// nothing, so a repeated call adds no second line.
void BillingStandIn::Acknowledge(const std::string& token) {
    for (const auto& [t, entry] : ReadLedger(ledgerPath_))
        if (t == token && entry.state == "confirmed") {
            Record(token, entry.productId, "acknowledged");
            return;
        }
}

std::vector<StorePurchase> BillingStandIn::QueryPurchases() {
    std::vector<StorePurchase> owned;
    // Pending purchases are left out, since they are not owned until confirmed.
    for (const auto& [token, entry] : ReadLedger(ledgerPath_))
        if (entry.state == "confirmed" || entry.state == "acknowledged")
            owned.push_back({token, entry.productId, entry.state == "acknowledged"});
    return owned;
}

bool BillingStandIn::Record(const std::string& token, const std::string& productId, const char* state) {
    const std::string line = nlohmann::json{{"token", token}, {"product", productId}, {"state", state}}.dump() + "\n";
    const int fd = ::open(ledgerPath_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Error("Store stand-in: cannot open the ledger {}", ledgerPath_);
        return false;
    }
    // A short write counts as a failure, and fsync runs only after a full one, so true means the
    // flush was reported done as well.
    const bool written = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written) Log::Error("Store stand-in: the ledger {} refused a write", ledgerPath_);
    return written;
}

std::string BillingStandIn::NewToken() { return fmt::format("stand-in-{:016x}", Random::IdBits()); }

Billing& BillingService::billing() {
    if (!billing_) billing_ = std::make_unique<BillingStandIn>(Engine::Get());
    return *billing_;
}

} // namespace eng::sdk
