#pragma once
// A headless engine on the game's data with a fresh profile and player folder, a device clock the test
// moves, a recorder of log lines, readers of the analytics and attribution records, and a fake ad service
// whose every notification the test sends itself (on the main thread, or on a thread of its own).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/TempDir.h"
#include "core/profile/Config.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/AppOpenAds.h"
#include "engine/sdk/AnalyticsStandIn.h"
#include "engine/sdk/AttributionStandIn.h"
#include "engine/sdk/JsonLinesLog.h"
#include "engine/sdk/SdkServices.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace services_test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using eng::sdk::AdKind;
using game::AdsManager;
using game::AnalyticsManager;
using game::Config;
using State = AdsManager::ADS_CALLBACK_STATE;
using Reason = AnalyticsManager::RewardFor;

// Fractional seconds on the device clock.
inline std::chrono::system_clock::duration Secs(double s) {
    return std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(s));
}

using testsupport::MakeTempDir;

// The ad service as a test drives it: loads and shows are recorded (with the real time they were asked
// at), readiness is set by the test, and notifications go out when the test sends them.
class FakeAds : public eng::sdk::AdMediation {
public:
    explicit FakeAds(eng::Engine& engine) : engine_(engine) {}

    std::string platformName() const override { return "FakeMediation"; }
    void SetVerboseLogging(bool) override {}
    void SetSdkKey(const std::string& key) override { sdkKey = key; }
    void InitializeSdk(std::function<void(const eng::sdk::SdkConfiguration&)> done) override {
        onInitialized = std::move(done);
    }
    eng::sdk::SdkConfiguration configuration() const override { return {"DE"}; }
    void SetHasUserConsent(bool answer) override { consent = answer; }
    int AddListener(AdKind kind, eng::sdk::AdListener listener) override {
        std::lock_guard lock(mutex_);
        listeners[kind] = std::move(listener);
        return static_cast<int>(kind) + 1;
    }
    void RemoveListener(int token) override {
        std::lock_guard lock(mutex_);
        listeners.erase(static_cast<AdKind>(token - 1));
    }
    void Load(AdKind kind, const std::string&) override { loads[kind].push_back(engine_.clocks().realtime); }
    bool IsReady(AdKind kind, const std::string&) override { return ready[kind]; }
    void Show(AdKind kind, const std::string&, const std::string&, const std::string&) override {
        ++shows[kind];
        ready[kind] = false;
    }
    void CreateView(AdKind kind, const std::string&) override { ++viewsCreated[kind]; }
    void ShowView(AdKind kind, const std::string&) override { viewShown[kind] = true; }
    void HideView(AdKind kind, const std::string&) override { viewShown[kind] = false; }

    // ---- what the service says, on this thread or (fromThread) on another one
    void Send(AdKind kind, const std::function<void(const eng::sdk::AdListener&)>& notify) {
        auto deliver = [this, kind, notify] {
            eng::sdk::AdListener l;
            {
                std::lock_guard lock(mutex_);
                if (!listeners.count(kind)) return;
                l = listeners[kind];
            }
            notify(l);
        };
        if (fromThread) std::thread(deliver).join();
        else deliver();
    }
    eng::sdk::AdInfo Info(AdKind kind, double revenue = 0.0125) const {
        return {kind == AdKind::Rewarded ? "reward-unit" : "inter-unit",
                kind == AdKind::Rewarded ? "REWARDED" : "INTER", "FakeNetwork", "", revenue};
    }
    void Loaded(AdKind kind) {
        ready[kind] = true;
        Send(kind, [&](const eng::sdk::AdListener& l) { l.onLoaded("unit", Info(kind)); });
    }
    void LoadFailed(AdKind kind) {
        Send(kind, [](const eng::sdk::AdListener& l) {
            l.onLoadFailed("unit", {eng::sdk::AdErrorCode::NoFill, "no fill"});
        });
    }
    void DisplayFailed(AdKind kind) {
        Send(kind, [&](const eng::sdk::AdListener& l) {
            l.onDisplayFailed("unit", {eng::sdk::AdErrorCode::DisplayFailed, "broken"}, Info(kind));
        });
    }
    void Hidden(AdKind kind) {
        Send(kind, [&](const eng::sdk::AdListener& l) { l.onHidden("unit", Info(kind)); });
    }
    void Reward() {
        Send(AdKind::Rewarded, [&](const eng::sdk::AdListener& l) {
            l.onReceivedReward("unit", {"coin", 1}, Info(AdKind::Rewarded));
        });
    }
    void Paid(AdKind kind, double revenue) {
        Send(kind, [&](const eng::sdk::AdListener& l) { l.onRevenuePaid("unit", Info(kind, revenue)); });
    }

    std::string sdkKey;
    std::function<void(const eng::sdk::SdkConfiguration&)> onInitialized;
    std::map<AdKind, eng::sdk::AdListener> listeners;
    std::map<AdKind, std::vector<double>> loads;
    std::map<AdKind, bool> ready;
    std::map<AdKind, int> shows;
    std::map<AdKind, int> viewsCreated;
    std::map<AdKind, bool> viewShown;
    std::optional<bool> consent;
    bool fromThread = false;

private:
    eng::Engine& engine_;
    std::mutex mutex_;
};

// The second ad service as a test drives it: loads are recorded and answered by the test, shows are
// counted with the events given, and the application's moves are sent by the test.
class FakeAppOpen : public eng::sdk::AppOpenAds {
public:
    void Initialize(std::function<void()> done) override { onInitialized = std::move(done); }
    void Load(const std::string&, eng::sdk::ScreenSide, std::function<void(bool, const std::string&)> then) override {
        pendingLoads.push_back(std::move(then));
    }
    void Show(eng::sdk::AppOpenAdEvents e) override {
        ++shows;
        events = std::move(e);
    }
    int AddStateListener(std::function<void(eng::sdk::AppState)> listener) override {
        stateListener = std::move(listener);
        return 1;
    }
    void RemoveStateListener(int) override { stateListener = nullptr; }

    // Answers the oldest load still waiting; false when none waits.
    bool AnswerLoad(bool loaded) {
        if (pendingLoads.empty()) return false;
        auto then = std::move(pendingLoads.front());
        pendingLoads.erase(pendingLoads.begin());
        then(loaded, loaded ? "" : "no fill");
        return true;
    }
    void Foreground() {
        if (stateListener) stateListener(eng::sdk::AppState::Foreground);
    }

    std::function<void()> onInitialized;
    std::vector<std::function<void(bool, const std::string&)>> pendingLoads;
    std::function<void(eng::sdk::AppState)> stateListener;
    eng::sdk::AppOpenAdEvents events;
    int shows = 0;
};

// The engine, the profile, the clocks and the records of one test.
class ServicesWorld {
public:
    ServicesWorld() : root(MakeTempDir("services-test")) {
        engine = std::make_unique<eng::Engine>(
            eng::EngineOptions{.headless = true, .dataDir = GAME_SOURCE_DIR "/data", .userDataDir = root.string()});
        engine->SetDeviceClock([this] { return now; });
        eng::Log::SetSink(&ServicesWorld::Sink, this);
        EXPECT_TRUE(Config::Open(*engine));
        game::TimeServerSetting offline;
        offline.offline = true;
        Config::SetTimeServer(offline);
    }
    ~ServicesWorld() {
        engine.reset();
        eng::Log::SetSink(nullptr, nullptr);
        Config::Close();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    ServicesWorld(const ServicesWorld&) = delete;
    ServicesWorld& operator=(const ServicesWorld&) = delete;

    eng::sdk::SdkServices& sdk() { return eng::sdk::SdkServices::Of(*engine); }

    // Puts the fake ad service in place (before the ad manager starts).
    FakeAds& UseFakeAds() {
        auto fake = std::make_unique<FakeAds>(*engine);
        FakeAds& ref = *fake;
        sdk().SetAds(std::move(fake));
        ads = &ref;
        return ref;
    }
    FakeAppOpen& UseFakeAppOpen() {
        auto fake = std::make_unique<FakeAppOpen>();
        FakeAppOpen& ref = *fake;
        sdk().SetAppOpen(std::move(fake));
        appOpen = &ref;
        return ref;
    }
    // An ad manager on the fake service, started and initialised, with both formats loaded (when asked).
    AdsManager& StartAdsManager(bool loaded = true) {
        if (!ads) UseFakeAds();
        eng::GameObject* go = engine->CreateGameObject("AdsManager");
        manager = go->AddComponent<AdsManager>();
        Frames(1);
        EXPECT_TRUE(ads->onInitialized);
        if (ads->onInitialized) ads->onInitialized(ads->configuration());
        Frames(1);
        if (loaded) {
            ads->Loaded(AdKind::Interstitial);
            ads->Loaded(AdKind::Rewarded);
            Frames(1);
        }
        return *manager;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->RunFrame();
    }
    void Seconds(double s) {
        const double end = engine->clocks().realtime + s;
        while (engine->clocks().realtime < end - 1e-9) engine->RunFrame();
    }

    // The lines of the analytics and attribution records, in order.
    std::vector<nlohmann::ordered_json> AnalyticsLines() const {
        return eng::sdk::JsonLinesLog::ReadAll((root / eng::sdk::AnalyticsStandIn::kLogFile).string());
    }
    std::vector<nlohmann::ordered_json> AttributionLines() const {
        return eng::sdk::JsonLinesLog::ReadAll((root / eng::sdk::AttributionStandIn::kLogFile).string());
    }
    // Just the names: analytics events, and attribution events ("adRevenue" for a revenue report).
    std::vector<std::string> AnalyticsEvents() const {
        std::vector<std::string> names;
        for (const auto& line : AnalyticsLines())
            if (line.contains("event")) names.push_back(line["event"].get<std::string>());
        return names;
    }
    std::vector<std::string> AttributionEvents() const {
        std::vector<std::string> names;
        for (const auto& line : AttributionLines())
            names.push_back(line.contains("event") ? line["event"].get<std::string>() : std::string("adRevenue"));
        return names;
    }
    void ClearRecords() {
        std::error_code ec;
        fs::remove(root / eng::sdk::AnalyticsStandIn::kLogFile, ec);
        fs::remove(root / eng::sdk::AttributionStandIn::kLogFile, ec);
        std::lock_guard lock(logMutex);
        log.clear();
    }

    int Logged(const std::string& part) const {
        std::lock_guard lock(logMutex);
        int n = 0;
        for (const auto& line : log) n += line.find(part) != std::string::npos ? 1 : 0;
        return n;
    }

    fs::path root;
    std::unique_ptr<eng::Engine> engine;
    std::chrono::system_clock::time_point now = std::chrono::sys_days{std::chrono::year{2026} / 3 / 2} + 12h;
    FakeAds* ads = nullptr;
    FakeAppOpen* appOpen = nullptr;
    AdsManager* manager = nullptr;
    std::vector<std::string> log;
    mutable std::mutex logMutex;

private:
    static void Sink(eng::LogLevel, std::string_view line, void* user) {
        auto* w = static_cast<ServicesWorld*>(user);
        std::lock_guard lock(w->logMutex);
        w->log.emplace_back(line);
    }
};

} // namespace services_test
