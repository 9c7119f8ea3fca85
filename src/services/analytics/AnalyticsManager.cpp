/*
 * Boots the analytics and remote configuration services, loads the first scene and turns game
 * happenings into named events. In the start scene, Awake prepares the engine and Start checks the
 * service's dependencies; success switches sending on, loads a scene and begins the remote
 * configuration chain, while failure just loads the scene. Fetched values overwrite statics of
 * Config, so they can arrive after the first scene has been asked for. The loggers send through
 * SendEvent, which drops everything until analytics is initialised, or through Config's
 * attribution events, which are not held back by that flag here.
 */
#include "services/analytics/AnalyticsManager.h"

#include <fmt/format.h>

#include <array>
#include <map>
#include <variant>

#include "core/profile/Config.h"
#include "core/profile/DateTimeText.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/sdk/SdkServices.h"
#include "gameplay/level/SceneTransition.h"
#include "services/ads/AdsManager.h"

namespace game {

using eng::sdk::Parameter;

namespace {

// Indexed by the numeric value of RewardFor, so the order must follow the enum: value 0 gives
// "Gift", value 3 gives "Revive". A new reason needs its name at the same position.
constexpr std::array<std::string_view, AnalyticsManager::kRewardForCount> kRewardForNames{
    "Gift",
    "MultiplyReward",
    "LuckyWheel",
    "Revive",
    "TryCharacter",
    "TrySkin",
    "LuckyWheelDoubleReward",
    "OfflineDoubleReward",
    "RefreshGift",
    "DailyReward",
    "GetSkin",
    "Energy",
    "SkipLevel",
    "MoreGold",
    "MoreGem",
    "RemoveAds",
    "FreeShop",
    "GetGemFree",
    "GetGoldFree",
    "GetResourceFree",
    "GetChestFree",
    "GetEnergyFree",
    "GetX2RewardAchievement",
};

// The tunables that remote configuration may overwrite, in the order they are applied. Their defaults
// equal the code defaults of Config, so a run without a fetch behaves as one that fetched the defaults.
struct RemoteTunable {
    const char* key;
    // Exactly one of the two targets is set in each row, and it decides how the remote value is
    // read: Apply tries the integer first and otherwise relies on the boolean pointer being valid.
    int* intTarget;
    bool* boolTarget;
    // Handed to the service as the key's default, so its kind has to match the target's type.
    eng::sdk::ConfigDefault fallback;
};

// Built once on first use. Both the defaults sent to the service and the values applied later come
// from this one table, so a new tunable needs just one row here.
const std::array<RemoteTunable, 9>& RemoteTunables() {
    static const std::array<RemoteTunable, 9> table{{
        {"MIN_LEVEL_SHOW_AD", &Config::MIN_LEVEL_SHOW_AD, nullptr, int64_t{6}},
        {"AD_COOLDOWN_AFTER_INTERSTITIAL", &Config::AD_COOLDOWN_AFTER_INTERSTITIAL, nullptr, int64_t{30}},
        {"AD_COOLDOWN_AFTER_REWARD", &Config::AD_COOLDOWN_AFTER_REWARD, nullptr, int64_t{30}},
        {"MIN_LEVEL_REQUIRE_CONNECTION", &Config::MIN_LEVEL_REQUIRE_CONNECTION, nullptr, int64_t{10}},
        {"SHOW_BANNER", nullptr, &Config::SHOW_BANNER, false},
        {"APP_OPEN_ADS", nullptr, &Config::APP_OPEN_ADS, false},
        {"resume_ads", nullptr, &Config::RESUME_ADS, false},
        {"rating_popup", nullptr, &Config::RATING_POPUP, true},
        {"rating_location", &Config::RATING_LOCATION, nullptr, int64_t{5}},
    }};
    return table;
}

// Writes one remote value into its static; a value that does not read in the key's type keeps the
// static as it is.
void Apply(const RemoteTunable& tunable, const eng::sdk::ConfigValue& value) {
    if (tunable.intTarget) {
        const auto number = value.LongValue();
        if (!number) {
            eng::Log::Warning("Remote value of \"{}\" is not a whole number; keeping {}", tunable.key,
                              *tunable.intTarget);
            return;
        }
        // The service's 64-bit integer into the 32-bit static: its low 32 bits.
        *tunable.intTarget = static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(*number)));
        return;
    }
    // Reached only for rows without an integer target, so boolTarget can be written without a null
    // test.
    const auto flag = value.BooleanValue();
    if (!flag) {
        eng::Log::Warning("Remote value of \"{}\" is not true or false; keeping {}", tunable.key, *tunable.boolTarget);
        return;
    }
    *tunable.boolTarget = *flag;
}

eng::sdk::SdkServices& Sdk() { return eng::sdk::SdkServices::Of(eng::Engine::Get()); }

} // namespace

// Converting to size_t lets one comparison catch both ends: a value past the table and a negative
// one, which becomes huge, both give "Unknown".
std::string_view AnalyticsManager::RewardForName(RewardFor reason) {
    const auto i = static_cast<size_t>(reason);
    return i < kRewardForNames.size() ? kRewardForNames[i] : std::string_view("Unknown");
}

// Pads to at least three digits so that names sort by level: level 7 with "start_level_" gives
// "start_level_007", and level 1234 keeps all four digits.
std::string AnalyticsManager::LevelEventName(std::string_view prefix, int level) {
    return fmt::format("{}{:03}", prefix, level);
}

// ---------------------------------------------------------------- boot

void AnalyticsManager::Awake() {
    Singleton<AnalyticsManager>::Awake();
    // The base class has settled by now which object is the instance. Any other one leaves before
    // it adds a focus listener, so a return to the game is not handled twice.
    if (instance.Get() != this) return;
    eng::Engine& engine = eng::Engine::Get();
    // The lambda holds a raw this, which is why the id is kept and the listener removed in
    // OnDestroy.
    focusListener_ = eng::Input::AddFocusListener([this](bool hasFocus) { OnApplicationFocus(hasFocus); }, this);

    eng::Scene* scene = engine.activeScene();
    // Only the scene with build index 0 boots. Elsewhere Start returns at once,
    // analyticsInitialized is not set by the boot, and events are dropped at SendEvent.
    boot_ = scene && scene->buildIndex() == 0;
    if (!boot_) {
        eng::Log::Info("Analytics: made outside the start scene; the boot does not run and analytics stays off");
        return;
    }
    eng::Time::SetTargetFrameRate(60);
    engine.clocks().vsync = false;
    // Blocks for at most about a second, the name look-up included; its effect is the stored offset.
    Config::GetNetworkTime();
}

void AnalyticsManager::Start() {
    // Repeats both tests from Awake, because leaving Awake early does not keep Start from running.
    if (!boot_ || instance.Get() != this) return;
    eng::Handle<AnalyticsManager> self(this);
    // The answer may come after this object is gone, so the callback goes through a handle. Either
    // outcome leads to LoadFirstScene; without that call on failure the game would stay in the
    // start scene.
    Sdk().analytics().CheckAndFixDependenciesAsync([self](eng::sdk::DependencyStatus status) {
        AnalyticsManager* manager = self.Get();
        if (!manager) return;
        if (status == eng::sdk::DependencyStatus::Available) {
            manager->InitializeAnalytics();
            return;
        }
        eng::Log::Error("Could not resolve all analytics dependencies: {}", eng::sdk::DependencyStatusName(status));
        // The game starts all the same, with analytics off and the tunables at their code defaults.
        manager->LoadFirstScene();
    });
}

void AnalyticsManager::OnDestroy() {
    // An id of 0 means no listener was added, as with a second instance that left Awake early.
    if (focusListener_) eng::Input::RemoveListener(focusListener_);
    focusListener_ = 0;
    Singleton<AnalyticsManager>::OnDestroy();
}

// With no normal level unlocked beyond index 0 the player goes straight into level 0; from 1
// upwards the main menu opens.
void AnalyticsManager::LoadFirstScene() {
    if (Config::LEVEL_NORMAL_UNLOCKED <= 0) SceneTransition::Instance().LoadLevel(0);
    else SceneTransition::Instance().LoadMainMenu();
}

void AnalyticsManager::InitializeAnalytics() {
    eng::Log::Info("Enabling data collection.");
    Sdk().analytics().SetAnalyticsCollectionEnabled(true);
    // Set before the scene is loaded, so events sent from then on pass the test in SendEvent.
    // Remote configuration starts after that and does not hold up the first scene.
    analyticsInitialized = true;
    LoadFirstScene();
    InitRemoteConfig();
    eng::Log::Info("Remote config initialised");
}

// ---------------------------------------------------------------- remote configuration

void AnalyticsManager::InitRemoteConfig() {
    // Start of a chain in which each step begins in the callback of the one before: settings,
    // defaults, fetch, activation, then applying the values. The handle is tested at each link, so
    // the chain stops once the manager is destroyed.
    eng::Handle<AnalyticsManager> self(this);
    eng::sdk::ConfigSettings settings;
    settings.fetchTimeoutInMilliseconds = 5000;
    settings.minimumFetchIntervalInMilliseconds = 0; // every launch fetches
    // The status of this step and of the next is not examined, so the chain goes on to the fetch
    // whatever they report.
    Sdk().remoteConfig().SetConfigSettingsAsync(settings, [self](eng::sdk::TaskStatus) {
        if (!self) return;
        eng::Log::Info("start Init RemoteConfig");
        std::map<std::string, eng::sdk::ConfigDefault> defaults;
        // Sends every row's fallback under its key, the same rows that ApplyRemoteValues looks up
        // afterwards.
        for (const RemoteTunable& t : RemoteTunables()) defaults[t.key] = t.fallback;
        Sdk().remoteConfig().SetDefaultsAsync(defaults, [self](eng::sdk::TaskStatus) {
            if (AnalyticsManager* manager = self.Get()) manager->FetchDataAsync();
        });
    });
}

void AnalyticsManager::FetchDataAsync() {
    eng::Log::Info("Set Default finish");
    eng::Handle<AnalyticsManager> self(this);
    Sdk().remoteConfig().FetchAsync([self](eng::sdk::TaskStatus task) {
        if (AnalyticsManager* manager = self.Get()) manager->FetchComplete(task);
    });
}

void AnalyticsManager::FetchComplete(eng::sdk::TaskStatus task) {
    using eng::sdk::FetchFailureReason;
    using eng::sdk::LastFetchStatus;
    // Only logs how the task ended; what happens next depends on the fetch status read from the
    // service below.
    switch (task) {
    case eng::sdk::TaskStatus::Canceled: eng::Log::Info("Fetch canceled."); break;
    case eng::sdk::TaskStatus::Faulted: eng::Log::Info("Fetch encountered an error."); break;
    case eng::sdk::TaskStatus::Completed: eng::Log::Info("Fetch completed successfully!"); break;
    }
    eng::sdk::RemoteConfig& remote = Sdk().remoteConfig();
    const eng::sdk::ConfigInfo info = remote.Info();
    switch (info.lastFetchStatus) {
    case LastFetchStatus::Success: {
        eng::Handle<AnalyticsManager> self(this);
        // Values are read only once activation has answered. Its boolean result is ignored, so
        // they are applied whichever way it answers.
        remote.ActivateAsync([self](bool) {
            if (AnalyticsManager* manager = self.Get()) manager->ApplyRemoteValues();
        });
        break;
    }
    // Nothing is applied on a failure, so the statics keep what they hold; a failure for any
    // reason other than these two passes without a log line.
    case LastFetchStatus::Failure:
        if (info.lastFetchFailureReason == FetchFailureReason::Throttled)
            eng::Log::Info("Fetch throttled until {}", DateTimeText::Format(info.throttledEndTime));
        else if (info.lastFetchFailureReason == FetchFailureReason::Error)
            eng::Log::Info("Fetch failed for unknown reason");
        break;
    case LastFetchStatus::Pending: eng::Log::Info("Latest Fetch call still pending."); break;
    }
}

void AnalyticsManager::ApplyRemoteValues() {
    eng::sdk::RemoteConfig& remote = Sdk().remoteConfig();
    eng::Log::Info("Remote data loaded and ready (last fetch time {}).", DateTimeText::Format(remote.Info().fetchTime));
    const auto values = remote.AllValues();
    // Walks the table and not the answer, so unknown remote keys are ignored, the order stays
    // fixed and a key absent from the answer leaves its static untouched.
    for (const RemoteTunable& t : RemoteTunables())
        if (auto it = values.find(t.key); it != values.end()) Apply(t, it->second);
    eng::Log::Info("fetch finish");
}

// ---------------------------------------------------------------- focus

void AnalyticsManager::OnApplicationFocus(bool hasFocus) {
    // Losing the focus does nothing, and gaining it matters only with the remote "resume_ads"
    // switch on, whose default is false.
    if (!hasFocus || !Config::RESUME_ADS) return;
    AdsManager* ads = AdsManager::Instance.Get();
    if (!ads) return;
    // Closing one of our own full-screen ads gives the focus back too; that is no return to the game.
    if (ads->TakeReturnFromFullScreenAd()) return;
    ads->ShowInterstitialAdImmediately();
}

// ---------------------------------------------------------------- sending

void AnalyticsManager::SendEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    // The single gate for events: anything sent before initialisation is dropped and not queued
    // for later.
    if (!analyticsInitialized) return;
    Sdk().analytics().LogEvent(name, parameters);
}

void AnalyticsManager::SendUserProperty(const std::string& name, const std::string& value) {
    // Same gate as for events, so a property set too early has to be set again to reach the
    // service.
    if (!analyticsInitialized) return;
    Sdk().analytics().SetUserProperty(name, value);
}

// ---------------------------------------------------------------- loggers

void AnalyticsManager::LogEarnGem(int value, const std::string& source) {
    eng::Log::Info("Analytics: LogEarnGem {} {}", value, source);
    // Gems and gold share one event name and differ only in "virtual_currency_name", so a report
    // on either has to filter by that parameter.
    SendEvent("earn_virtual_currency", {{"virtual_currency_name", "gem"}, {"value", value}, {"source", source}});
}

void AnalyticsManager::LogEarnGold(int value, const std::string& source) {
    eng::Log::Info("Analytics: LogEarnGold {} {}", value, source);
    SendEvent("earn_virtual_currency", {{"virtual_currency_name", "gold"}, {"value", value}, {"source", source}});
}

void AnalyticsManager::LogSpendGem(int value, const std::string& item) {
    eng::Log::Info("Analytics: LogSpendGem {} {}", value, item);
    // Mirrors the earning event, but names what was bought in "item_name" where earning uses
    // "source".
    SendEvent("spend_virtual_currency", {{"virtual_currency_name", "gem"}, {"value", value}, {"item_name", item}});
}

void AnalyticsManager::LogSpendGold(int value, const std::string& item) {
    eng::Log::Info("Analytics: LogSpendGold {} {}", value, item);
    SendEvent("spend_virtual_currency", {{"virtual_currency_name", "gold"}, {"value", value}, {"item_name", item}});
}

void AnalyticsManager::LogLevelStart(int level) {
    const std::string name = LevelEventName("start_level_", level);
    eng::Log::Info("Analytics: {} (LogLevelStart {})", name, level);
    SendEvent(name);
}

void AnalyticsManager::LogLevelWin(int level) {
    const std::string name = LevelEventName("win_level_", level);
    eng::Log::Info("Analytics: {}", name);
    SendEvent(name);
    // Levels count from 0 here and from 1 in the attribution name, which has no padding: winning
    // level 0 sends "win_level_000" and "completed_level_1". Level 19 gives "completed_level_20",
    // the last one; from level 20 on only the analytics event goes out.
    if (level < 20) {
        const std::string completed = fmt::format("completed_level_{}", level + 1);
        eng::Log::Info("Attribution: {}", completed);
        Config::LogAttributionEvent(completed);
    }
}

void AnalyticsManager::LogLevelLose(int level, int failCount) {
    // Two events for one loss: the level is part of the first name, as in "Lv_007_L" for level 7,
    // and a parameter of the second, where both numbers travel as text.
    SendEvent(LevelEventName("Lv_", level) + "_L");
    SendEvent("level_fail", {{"level", fmt::format("{}", level)}, {"failcount", fmt::format("{}", failCount)}});
}

void AnalyticsManager::LogRateStar(int star) {
    eng::Log::Info("Analytics: LogRateStar {}", star);
    SendEvent("Rate", {{"Star", star}});
}

void AnalyticsManager::LogClickBanner(int level) {
    eng::Log::Info("Analytics: LogClickBanner {}", level);
    SendEvent("Ads_Banner", {{"CurentLevel", level}});
}

void AnalyticsManager::LogEligibleInter() {
    eng::Log::Info("Analytics: LogEligibleInter");
    // Goes to attribution alone; no analytics event matches it.
    Config::LogAttributionEvent("af_inters_ad_eligible");
}

void AnalyticsManager::LogLoadedInter() {
    eng::Log::Info("Analytics: LogLoadedInter");
    Config::LogAttributionEvent("af_inters_api_called");
}

void AnalyticsManager::LogShowInter(int level) {
    eng::Log::Info("Analytics: LogShowInter {}", level);
    // Raised before the milestone tests, so the fifth display itself sends the "5_times" event.
    Config::INTER_COUNT += 1;
    SendEvent("Ads_Inter", {{"CurentLevel", level}});
    Config::LogAttributionEvent("af_inters_displayed");
    // Milestones of the count kept for the install: each goes once.
    const int count = Config::INTER_COUNT;
    // Equality and not at-least: the count rises by one per display, so each mark is met once and
    // the displays between send only the general events.
    if (count == 5) Config::LogAttributionEvent("af_inters_displayed_5_times");
    else if (count == 10) Config::LogAttributionEvent("af_inters_displayed_10_times");
    else if (count == 15) Config::LogAttributionEvent("af_inters_displayed_15_times");
}

void AnalyticsManager::LogClickInter() { SendEvent("ad_inter_click"); }

void AnalyticsManager::LogFailToLoadInter(const std::string& errorMsg) {
    SendEvent("ad_inter_load_fail", {{"errormsg", errorMsg}});
}

void AnalyticsManager::LogEligibleReward(RewardFor rewardFor) {
    // The name is a string_view into the table, so it is turned into an owned string for the
    // parameter.
    SendEvent("Ad_Reward_Eligble", {{"RewardFor", std::string(RewardForName(rewardFor))}});
    Config::LogAttributionEvent("af_rewarded_ad_eligible");
}

void AnalyticsManager::LogLoadedReward() {
    eng::Log::Info("Analytics: LogLoadedReward");
    Config::LogAttributionEvent("af_rewarded_api_called");
}

void AnalyticsManager::LogShowReward(RewardFor rewardFor) {
    SendEvent("Ad_Reward_Show", {{"RewardFor", std::string(RewardForName(rewardFor))}});
    Config::LogAttributionEvent("af_rewarded_ad_displayed");
}

void AnalyticsManager::LogClickReward(int level, RewardFor rewardFor, const std::string& placement) {
    eng::Log::Info("Analytics: LogClickReward {} {} {}", level, RewardForName(rewardFor), placement);
    // One click sends two events: this one says which reward was wanted and at what level, the
    // next only where the button was.
    SendEvent("Ad_Reward_Click", {{"CurentLevel", level}, {"RewardFor", std::string(RewardForName(rewardFor))}});
    SendEvent("ads_reward_click", {{"placement", placement}});
}

void AnalyticsManager::LogFailToShowReward(const std::string& placement) {
    SendEvent("ads_reward_show_fail", {{"placement", placement}});
}

void AnalyticsManager::LogRewarded(RewardFor rewardFor) {
    eng::Log::Info("Analytics: LogRewarded {}", RewardForName(rewardFor));
    SendEvent("Ads_Rewarded", {{"RewardFor", std::string(RewardForName(rewardFor))}});
}

// ---------------------------------------------------------------- user properties

void AnalyticsManager::SetInterCount(int count) { SendUserProperty("Ads_InterCount", fmt::format("{}", count)); }
// The counts are formatted as text because SendUserProperty takes strings.
void AnalyticsManager::SetRewardCount(int count) { SendUserProperty("Ads_RewardCount", fmt::format("{}", count)); }
void AnalyticsManager::SetRewardedCount(int count) { SendUserProperty("Ads_RewardedCount", fmt::format("{}", count)); }

ENG_REGISTER_COMPONENT(AnalyticsManager, nullptr);

} // namespace game
