// The profile store itself: opening, the wallet and keys, settings, entitlements and offers.
#include "core/profile/Config.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

#include "core/profile/ProfileCatalogue.h"
#include "core/profile/PrefsTransaction.h"
#include "core/profile/ProfileRanges.h"
#include "core/profile/ProfileStore.h"
#include "core/util/Saturating.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "core/audio/AudioManager.h"
#include "services/analytics/Attribution.h"

namespace game {

namespace keys = ProfileKeys;
using namespace ProfileStore;

namespace {

// The process-wide profile state besides the store: which catalogue the rules read.
const ProfileCatalogue* g_catalogue = nullptr;

} // namespace

// ---------------------------------------------------------------- the store

namespace {
// The store lives in a function-local static, so it is built on first use and does not depend on
// the start-up order of other statics. The reference lets Close empty the holder and Store fill it
// again.
std::unique_ptr<eng::PreferenceStore>& StoreHolder() {
    static std::unique_ptr<eng::PreferenceStore> store;
    return store;
}
} // namespace

eng::PreferenceStore& Config::Store() {
    auto& store = StoreHolder();
    // After Close the next access lands here and makes a fresh store with no file opened. A
    // reference taken before Close dangles, so call Store again rather than keep one.
    if (!store) store = std::make_unique<eng::PreferenceStore>();
    return *store;
}

bool Config::Open(eng::Engine& engine) {
    // This return comes before ResetStatics, so a refused open leaves the statics and the current
    // store as they were.
    if (engine.userDataDir().empty()) {
        eng::Log::Error("Profile: the engine has no user data folder; the profile is not opened");
        return false;
    }
    return Open((std::filesystem::path(engine.userDataDir()) / "profile.db").string());
}

// The statics are reset first and stay reset even when opening the file fails.
bool Config::Open(const std::string& path) {
    ResetStatics();
    return Store().Open(path);
}

void Config::Close() { StoreHolder().reset(); }

// These values repeat the initialisers in Config.h, so a changed default must be changed in both
// places. The catalogue, the hooks, the time server setting and the NoAdsPurchased subscribers are
// not touched and carry over into the next run.
void Config::ResetStatics() {
    SELECTED_LEVEL = 0;
    SELECTED_MAP = 0;
    SELECTED_DIFFICULTY = LevelDifficulty::Normal;
    ContinueLevel = false;
    MAX_LEVEL = 50;
    ENERGY_ADS_LIMIT = 3;
    ENERGY_GEM_LIMIT = 5;
    RATING_POPUP = true;
    RATING_LOCATION = 5;
    APP_OPEN_ADS = false;
    RESUME_ADS = false;
    MIN_LEVEL_SHOW_AD = 6;
    AD_COOLDOWN_AFTER_INTERSTITIAL = 30;
    AD_COOLDOWN_AFTER_REWARD = 30;
    AD_COOLDOWN_AFTER_APPOPEN = 20;
    SHOW_BANNER = false;
    MIN_LEVEL_REQUIRE_CONNECTION = 10;
    playerData = PlayerData{};
    // Written to the field directly, because the AutoAttack property would post OnButtonUpAttack.
    autoAttack_ = true;
    // With a zero offset, "now" is the plain device clock until GetNetworkTime measures again.
    timeDifference = {};
    ProfileRanges::ForgetReported();
}

// Only the pointer is kept. The owner must keep the catalogue alive while it is set and pass
// nullptr before destroying it.
void Config::SetCatalogue(const ProfileCatalogue* catalogue) { g_catalogue = catalogue; }
const ProfileCatalogue* Config::Catalogue() { return g_catalogue; }

// ---------------------------------------------------------------- the static event

struct ProfileEvent::Subscriber {
    int token;
    std::function<void()> call;
    std::shared_ptr<eng::detail::Life> life; // empty: not bound to a scene object
};

// Tokens count up from 1 and Clear does not restart them, so an old token does not match a later
// subscriber. The life token is shared with the entry, which lets Raise test for a destroyed owner
// without touching the owner itself.
int ProfileEvent::Add(std::function<void()> subscriber, const eng::Object* owner) {
    auto entry = std::make_shared<Subscriber>(Subscriber{nextToken_++, std::move(subscriber), nullptr});
    if (owner) entry->life = owner->LifeToken();
    subscribers_.push_back(std::move(entry));
    return subscribers_.back()->token;
}

void ProfileEvent::Remove(int token) {
    // An unknown or already removed token matches nothing and is harmless.
    std::erase_if(subscribers_, [token](const auto& s) { return s->token == token; });
}

void ProfileEvent::Raise() {
    std::erase_if(subscribers_, [](const auto& s) { return s->life && !s->life->alive; });
    // The subscribers as they stood when the raise began; one may remove itself or another.
    const auto current = subscribers_;
    // The copy shares ownership of the entries, so a subscriber removed during the raise is still
    // called this time, and one added now waits for the next raise. Life is tested again because
    // an earlier call may have destroyed a later subscriber's owner.
    for (const auto& s : current)
        if (s->call && (!s->life || s->life->alive)) s->call();
}

// ---------------------------------------------------------------- wallet and keys

int Config::get_GOLD() { return Get(keys::gold); }

// The difference to the stored balance decides which counter grows: 100 to 70 adds 30 to
// spendGold, 70 to 100 adds 30 to collectGold. Writing the same value takes the second branch and
// adds 0. The counter is written before the achievement check so that the check sees the new
// total. UpdateWallet goes out after the balance is set, so listeners read the new amount.
void Config::set_GOLD(int value) {
    PrefsTransaction change; // the counters, the achievement mark and the balance land together
    const int old = Get(keys::gold);
    if (value < old) {
        Set(keys::spendGold, Saturating::Add(Get(keys::spendGold), Saturating::Sub(old, value)));
        CheckCanClaimRewardAchievement(GoalType::SpendGold);
    } else {
        Set(keys::collectGold, Saturating::Add(Get(keys::collectGold), Saturating::Sub(value, old)));
        CheckCanClaimRewardAchievement(GoalType::CollectGold);
    }
    Set(keys::gold, value);
    Post(EventID::UpdateWallet);
}

int Config::get_GEM() { return Get(keys::gem); }

// Only a fall is counted: 50 to 20 adds 30 both to spendGem and to the SpendGem daily quest. A
// rise just stores the balance and posts UpdateWallet.
void Config::set_GEM(int value) {
    PrefsTransaction change; // the counters, the quest, the achievement mark and the balance land together
    const int old = Get(keys::gem);
    if (value < old) {
        const int spent = Saturating::Sub(old, value);
        Set(keys::spendGem, Saturating::Add(Get(keys::spendGem), spent));
        CheckCanClaimRewardAchievement(GoalType::SpendGem);
        AddDailyQuestByType(GameConst::DailyQuestType::SpendGem, spent);
    }
    Set(keys::gem, value);
    Post(EventID::UpdateWallet);
}

int Config::get_LUCKY_KEY_COUNT() { return Get(keys::luckyKey); }
// The four key setters follow one pattern: store first, then post, so a listener of UpdateKey
// reads the new count. The event does not say which key changed.
void Config::set_LUCKY_KEY_COUNT(int value) {
    Set(keys::luckyKey, value);
    Post(EventID::UpdateKey);
}
int Config::get_BRONZE_KEY_COUNT() { return Get(keys::bronzeKey); }
void Config::set_BRONZE_KEY_COUNT(int value) {
    Set(keys::bronzeKey, value);
    Post(EventID::UpdateKey);
}
int Config::get_SILVER_KEY_COUNT() { return Get(keys::silverKey); }
void Config::set_SILVER_KEY_COUNT(int value) {
    Set(keys::silverKey, value);
    Post(EventID::UpdateKey);
}
int Config::get_GOLDEN_KEY_COUNT() { return Get(keys::goldenKey); }
void Config::set_GOLDEN_KEY_COUNT(int value) {
    Set(keys::goldenKey, value);
    Post(EventID::UpdateKey);
}

// Any one condition is enough. With 4 ad chests taken the answer is true without any key; with 5
// taken and only bronze keys held it is false.
bool Config::get_CAN_OPEN_CHEST() {
    // Bronze keys do not open the chests the badge stands for.
    return CHEST_ADS_COUNT < 5 || GOLDEN_KEY_COUNT > 0 || SILVER_KEY_COUNT > 0 || LUCKY_KEY_COUNT > 0;
}

// ---------------------------------------------------------------- settings

int Config::get_SFX() { return Get(keys::sfx); }
// The switch is stored before the volume is applied, so it is kept even when no audio manager is
// running. Music works the same way; vibration has no channel to tell.
void Config::set_SFX(int value) {
    Set(keys::sfx, value);
    ApplyVolume(VolumeChannel::Effects, value);
}
int Config::get_BGM() { return Get(keys::bgm); }
void Config::set_BGM(int value) {
    Set(keys::bgm, value);
    ApplyVolume(VolumeChannel::Music, value);
}
int Config::get_VIBRATION() { return Get(keys::vibration); }
void Config::set_VIBRATION(int value) { Set(keys::vibration, value); }

void Config::ApplyVolume(VolumeChannel channel, int value) {
    // The audio manager reads both switches when it starts, so only a running one needs telling.
    AudioManager* audio = eng::Engine::TryGet() ? AudioManager::TryInstance() : nullptr;
    if (!audio) return;
    // The switch value is used as the volume itself, so 1 becomes 1.0 and 0 becomes 0.0.
    audio->SetVolume(static_cast<float>(value),
                     channel == VolumeChannel::Music ? AudioManager::AudioChannel::Music
                                                     : AudioManager::AudioChannel::fx);
}

bool Config::get_AutoAttack() { return autoAttack_; }
// The event goes out on every write, even when the value does not change or auto-fire is being
// turned on.
void Config::set_AutoAttack(bool value) {
    autoAttack_ = value;
    Post(EventID::OnButtonUpAttack);
}

// ---------------------------------------------------------------- entitlements and other flags

bool Config::get_NO_ADS() {
    // A read can therefore write to the store, once; later reads find the key and skip this.
    // SUBSCRIBE does the same.
    if (!Has(std::string(keys::noAds.name))) Set(keys::noAds, false);
    return Get(keys::noAds);
}
void Config::set_NO_ADS(bool value) {
    Set(keys::noAds, value);
    // Raised after the write, so a subscriber that reads NO_ADS sees true. Granting again raises
    // again, while writing false raises nothing.
    if (value) NoAdsPurchased.Raise();
}

bool Config::get_SUBSCRIBE() {
    if (!Has(std::string(keys::subscribe.name))) Set(keys::subscribe, false);
    return Get(keys::subscribe);
}
void Config::set_SUBSCRIBE(bool value) {
    // Here the raise comes before the write, the reverse of NO_ADS: a subscriber that reads
    // SUBSCRIBE during the call still gets the old value.
    if (value) NoAdsPurchased.Raise();
    Set(keys::subscribe, value);
}

// From here to DEAD_BY_SPIN_BLADE the setters post nothing, so a screen showing one of these
// values has to refresh itself.
bool Config::get_INFINITE_ENERGY() { return Get(keys::infiniteEnergy); }
void Config::set_INFINITE_ENERGY(bool value) { Set(keys::infiniteEnergy, value); }
bool Config::get_GEM_PACK_1() { return Get(keys::gemPack1); }
void Config::set_GEM_PACK_1(bool value) { Set(keys::gemPack1, value); }
bool Config::get_GEM_PACK_2() { return Get(keys::gemPack2); }
void Config::set_GEM_PACK_2(bool value) { Set(keys::gemPack2, value); }
bool Config::get_GEM_PACK_3() { return Get(keys::gemPack3); }
void Config::set_GEM_PACK_3(bool value) { Set(keys::gemPack3, value); }
bool Config::get_GEM_PACK_4() { return Get(keys::gemPack4); }
void Config::set_GEM_PACK_4(bool value) { Set(keys::gemPack4, value); }
bool Config::get_RATE() { return Get(keys::rate); }
void Config::set_RATE(bool value) { Set(keys::rate, value); }
int Config::get_INTER_COUNT() { return Get(keys::interCount); }
void Config::set_INTER_COUNT(int value) { Set(keys::interCount, value); }
bool Config::get_FRESH() { return Get(keys::fresh); }
void Config::set_FRESH(bool value) { Set(keys::fresh, value); }
bool Config::get_DEAD_BY_LAVA() { return Get(keys::lavaDead); }
void Config::set_DEAD_BY_LAVA(bool value) { Set(keys::lavaDead, value); }
bool Config::get_DEAD_BY_SPIKE() { return Get(keys::spikeDead); }
void Config::set_DEAD_BY_SPIKE(bool value) { Set(keys::spikeDead, value); }
bool Config::get_DEAD_BY_SPIN_BLADE() { return Get(keys::spinBladeDead); }
void Config::set_DEAD_BY_SPIN_BLADE(bool value) { Set(keys::spinBladeDead, value); }

std::vector<int> Config::get_ALL_CHARACTER() {
    return GetIntList(std::string(keys::allCharacter.name), keys::allCharacter.fallback);
}
void Config::set_ALL_CHARACTER(std::vector<int> value) { SetIntList(std::string(keys::allCharacter.name), value); }

// ---------------------------------------------------------------- offers

bool Config::GetSpecialOffer(int id) {
    // Each offer id has its own key built on a shared base name, and ids never written share one
    // fallback. The shown-once flag uses another base, so setting one flag leaves the other alone.
    return GetBoolText(keys::KeyOf(keys::specialOffer.name, id), keys::specialOffer.fallback);
}
void Config::SetSpecialOffer(int id, bool value) { SetBoolText(keys::KeyOf(keys::specialOffer.name, id), value); }

bool Config::GetHadSpecialOffer(int id) {
    return GetBoolText(keys::KeyOf(keys::hadShowSpecialOffer.name, id), keys::hadShowSpecialOffer.fallback);
}
void Config::SetHadSpecialOffer(int id, bool value) {
    SetBoolText(keys::KeyOf(keys::hadShowSpecialOffer.name, id), value);
}

// Reads one JSON object whose names are offer ids and whose values are ISO 8601 texts. Damage is
// handled per entry, so one bad entry does not lose the others.
std::map<int, DateTime> Config::GetSpecialOfferShowing() {
    const std::string key(keys::specialOfferIdShowing.name);
    const std::string text = GetText(key, keys::specialOfferIdShowing.fallback);
    std::map<int, DateTime> showing;
    // With exceptions turned off, bad text yields a discarded value instead of throwing; the next
    // test catches that as well as valid JSON of another kind.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        eng::Log::Warning("Profile: \"{}\" holds \"{}\", not a JSON object; reading no offers on show", key,
                          eng::Log::Excerpt(text));
        return showing;
    }
    for (const auto& [name, value] : document.items()) {
        const std::optional<int> id = ProfileEncoding::ParseInt(name);
        // The type is tested first because get<std::string> throws on a value that is not a
        // string.
        const std::optional<DateTime> expiry =
            value.is_string() ? DateTimeText::ParseIso8601(value.get<std::string>()) : std::nullopt;
        // The id is checked before the expiry, since an entry without an id has no place in the
        // map.
        if (!id) {
            eng::Log::Warning("Profile: \"{}\" has a damaged entry \"{}\": {}; skipping it", key,
                              eng::Log::Excerpt(name), eng::Log::Excerpt(value.dump()));
            continue;
        }
        if (!expiry) {
            // An offer whose end cannot be read has ended: the next expiry check takes it off show.
            eng::Log::Warning("Profile: \"{}\" holds an unreadable expiry {} for offer {}; it counts as expired", key,
                              eng::Log::Excerpt(value.dump()), *id);
            // The entry stays in the map, so ContainSpecialOfferShowing keeps answering false for
            // this id until it is removed.
            showing[*id] = DateTime{};
            continue;
        }
        showing[*id] = *expiry;
    }
    return showing;
}

void Config::SetSpecialOfferShowing(const std::map<int, DateTime>& showing) {
    // Starting from an explicit object makes an empty map write {} rather than null, which the
    // reader would reject. The ordered type keeps the map's numeric order; plain json would sort
    // the names as text and put 10 before 2.
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    for (const auto& [id, expiry] : showing) document[std::to_string(id)] = DateTimeText::FormatIso8601(expiry);
    // Every write of the store is on disk before it returns, which is the flush this map asks for.
    SetText(std::string(keys::specialOfferIdShowing.name), document.dump());
}

// With only offer 3 on show, this returns false for 3 and true for 4. Each call parses the stored
// text again.
bool Config::ContainSpecialOfferShowing(int id) {
    // True when the id is NOT on show: the offer manager opens a deal only then.
    return GetSpecialOfferShowing().count(id) == 0;
}

void Config::AddSpecialOfferShowing(int id, DateTime time) {
    std::map<int, DateTime> showing = GetSpecialOfferShowing();
    // The first expiry stands. To change it, remove the offer and add it again.
    if (showing.count(id)) return;
    showing[id] = time;
    SetSpecialOfferShowing(showing);
}

// Reads, edits and rewrites the whole map, even when the id was absent. Entries the reader skipped
// as damaged are gone after the write, and a text it could not read at all is replaced by {}.
void Config::RemoveSpecialOfferShowing(int id) {
    std::map<int, DateTime> showing = GetSpecialOfferShowing();
    showing.erase(id);
    SetSpecialOfferShowing(showing);
}

// ---------------------------------------------------------------- attribution

void Config::LogAttributionEvent(const std::string& eventName) { LogAttributionEvent(eventName, {}); }

// The one-argument overload ends up here with an empty map. Nothing is stored in the profile.
void Config::LogAttributionEvent(const std::string& eventName, const std::map<std::string, std::string>& parameters) {
    Attribution::SendEvent(eventName, parameters);
}

} // namespace game
