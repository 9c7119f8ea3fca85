/*
 * Drives one chest card in the shop, from its labels and buttons to the fragments it pays out.
 * Setup reads the key count and the shop item, then binds the buttons to a key, gem or ad route.
 * The routes check that the player can pay and meet in DrawChestsCounted, which writes fragments
 * to Config as it draws, and in ShowOpened, which presents the batch. Key, gem and ad counters
 * live in Config and are shared by all cards, so a card must be set up again to show a change made
 * elsewhere.
 */
#include "meta/shop/ChestPack.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/data/AssetsManager.h"
#include "core/profile/Config.h"
#include "core/profile/PrefsTransaction.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/RewardedAd.h"
#include "meta/shop/ShopPanel.h"
#include "ui/framework/UIManager.h"
#include "ui/menu/NotEnoughResourcesPanel.h"

namespace game {

namespace {
constexpr int kFirstLuckyHero = 0;
constexpr int kFirstLuckyFragments = 5;

// Clears the old listeners first, because Setup runs on every refresh and added listeners would
// otherwise pile up, making one press open several chests. An empty fn leaves the button with no
// action.
void Rebind(const eng::Handle<eng::Button>& button, const eng::Object* owner, std::function<void()> fn) {
    eng::Button* b = button.Get();
    if (!b) return;
    b->onClick.RemoveAllListeners();
    if (fn) b->onClick.AddListener(std::move(fn), owner);
}
// Like the helpers below it, does nothing when the handle is empty, so a card may leave out parts
// such as adsGroup.
void Show(const eng::Handle<eng::GameObject>& go, bool on) {
    if (eng::GameObject* g = go.Get()) g->SetActive(on);
}
void ShowButton(const eng::Handle<eng::Button>& button, bool on) {
    if (eng::Button* b = button.Get()) b->gameObject().SetActive(on);
}
void SetSprite(const eng::Handle<eng::Image>& image, const std::string& sprite) {
    if (eng::Image* i = image.Get()) i->sprite = sprite;
}
void SetText(const eng::Handle<eng::Text>& text, const std::string& value) {
    if (eng::Text* t = text.Get()) t->text = value;
}
void AddFragments(int hero, int amount) { Config::SetCharacterFragment(hero, Config::GetCharacterFragment(hero) + amount); }
} // namespace

// packInfo is not listed because Setup looks it up from chestType.
void ChestPack::Reflect(eng::Fields<ChestPack>& f) {
    f("chestType", &ChestPack::chestType);
    f("packName", &ChestPack::packName);
    f("itemImage", &ChestPack::itemImage);
    f("keyGroup", &ChestPack::keyGroup);
    f("buyBtn", &ChestPack::buyBtn);
    f("buy10Btn", &ChestPack::buy10Btn);
    f("key1", &ChestPack::key1);
    f("key10", &ChestPack::key10);
    f("priceText", &ChestPack::priceText);
    f("price10Text", &ChestPack::price10Text);
    f("adsGroup", &ChestPack::adsGroup);
    f("adsBtn", &ChestPack::adsBtn);
    f("availableText", &ChestPack::availableText);
    f("notifyAdsIcon", &ChestPack::notifyAdsIcon);
    f("bronzeKey", &ChestPack::bronzeKey);
    f("silverKey", &ChestPack::silverKey);
    f("goldenKey", &ChestPack::goldenKey);
    f("luckyKey", &ChestPack::luckyKey);
    f("gem", &ChestPack::gem);
    f("infoBtn", &ChestPack::infoBtn);
}

// Setting started_ lets later enables go through Refresh.
void ChestPack::Start() {
    started_ = true;
    Setup();
}

void ChestPack::OnEnable() {
    // The first enable comes before Start, which sets the card up itself.
    if (started_) Refresh();
}

// Setup comes first because it shows or hides the groups, and the pointer is placed only on a buy
// button that is active in the hierarchy.
void ChestPack::Refresh() {
    Setup();
    // The first-time player starts with one lucky key: the pointer shows where to use it.
    if (Config::OPEN_CHEST_NUM <= 0 && chestType == ChestType::LuckyChest)
        if (eng::Button* b = buyBtn.Get(); b && b->gameObject().activeInHierarchy())
            UIManager::Instance().SetTutorial(&b->gameObject());
}

// Can be run again at any time: it rebuilds the whole card from Config and the shop item. Without
// an item it stops early and leaves packInfo null, which the buy and ad handlers check before
// paying or granting.
void ChestPack::Setup() {
    packInfo = AssetsManager::Instance().GetShopItemSOByChestType(chestType);
    if (!packInfo) {
        eng::Log::Error("ChestPack: no shop item for chest kind {}", static_cast<int>(chestType));
        return;
    }
    Rebind(infoBtn, this, [this] { ShowInfo(); });
    SetText(packName, packInfo->itemName);
    if (eng::Image* image = itemImage.Get()) {
        image->sprite = packInfo->sprite;
        image->SetNativeSize();
    }
    const int a = GetKeyAmount();
    const std::string keySprite = GetKeySprite();
    const bool byAd = packInfo->currency == GameConst::Currency::Ads;
    const float price = packInfo->price;
    // Keys take priority over the card's own currency. With none, the card offers an ad or gem
    // prices for one and ten chests. With 3 keys the single button shows "3/1" and spends a key,
    // while the ten button still asks for gems; with 12 keys the ten button shows "12/10" and
    // spends keys.
    if (a <= 0) {
        if (byAd) {
            Show(keyGroup, false);
            Show(adsGroup, true);
            Rebind(adsBtn, this, [this] { OnAdsPack(); });
            UpdateAdsGroup();
        } else {
            Show(adsGroup, false);
            Show(keyGroup, true);
            SetSprite(key1, gem);
            SetSprite(key10, gem);
            SetText(priceText, fmt::format("{}", price));
            SetText(price10Text, fmt::format("{}", price * 10));
            ShowButton(buy10Btn, true);
            Rebind(buyBtn, this, [this] { OnBuyPack(1); });
            Rebind(buy10Btn, this, [this] { OnBuyPack(10); });
        }
    } else {
        Show(adsGroup, false);
        Show(keyGroup, true);
        SetSprite(key1, keySprite);
        Rebind(buyBtn, this, [this] { OnUnlockPack(1); });
        SetText(priceText, fmt::format("{}/1", a));
        if (a >= 10) {
            ShowButton(buy10Btn, true);
            Rebind(buy10Btn, this, [this] { OnUnlockPack(10); });
            SetSprite(key10, keySprite);
            SetText(price10Text, fmt::format("{}/10", a));
        } else if (byAd) {
            ShowButton(buy10Btn, false);
        } else {
            ShowButton(buy10Btn, true);
            Rebind(buy10Btn, this, [this] { OnBuyPack(10); });
            SetSprite(key10, gem);
            SetText(price10Text, fmt::format("{}", price * 10));
        }
    }
    // The texts have just changed length, so the layout is rebuilt at once, label before parent,
    // letting the parent arrange itself around the label's new size.
    for (auto* label : {&priceText, &price10Text})
        if (eng::Text* t = label->Get()) {
            eng::LayoutRebuilder::ForceRebuildLayoutImmediate(t->GetComponent<eng::RectTransform>());
            if (eng::Transform* parent = t->transform().parent())
                eng::LayoutRebuilder::ForceRebuildLayoutImmediate(parent->gameObject().GetComponent<eng::RectTransform>());
        }
}

// A chest of kind None reports no keys, so Setup treats its card as one to be paid for by ad or
// gems.
int ChestPack::GetKeyAmount() const {
    switch (chestType) {
    case ChestType::BronzeChest: return Config::BRONZE_KEY_COUNT;
    case ChestType::SilverChest: return Config::SILVER_KEY_COUNT;
    case ChestType::GoldenChest: return Config::GOLDEN_KEY_COUNT;
    case ChestType::LuckyChest: return Config::LUCKY_KEY_COUNT;
    case ChestType::None: break;
    }
    return 0;
}

std::string ChestPack::GetKeySprite() const {
    switch (chestType) {
    case ChestType::BronzeChest: return bronzeKey;
    case ChestType::SilverChest: return silverKey;
    case ChestType::GoldenChest: return goldenKey;
    case ChestType::LuckyChest: return luckyKey;
    case ChestType::None: break;
    }
    return {};
}

// Subtracts without checking, so the caller must first make sure enough keys are held, as
// OnUnlockPack does. The refresh afterwards rebinds the buttons for the keys that remain.
void ChestPack::UseKey(int keyNum) {
    switch (chestType) {
    case ChestType::BronzeChest: Config::BRONZE_KEY_COUNT -= keyNum; break;
    case ChestType::SilverChest: Config::SILVER_KEY_COUNT -= keyNum; break;
    case ChestType::GoldenChest: Config::GOLDEN_KEY_COUNT -= keyNum; break;
    case ChestType::LuckyChest: Config::LUCKY_KEY_COUNT -= keyNum; break;
    case ChestType::None: break;
    }
    Refresh();
}

void ChestPack::OnUnlockPack(int turn) {
    // The key button exists only while keys are held; a stale press after they went opens nothing.
    if (GetKeyAmount() < turn) {
        Setup();
        return;
    }
    // Lives until the function returns, so the fragments, the chest count and the spent keys all
    // fall within one transaction.
    PrefsTransaction change;
    // Opening comes before UseKey because UseKey refreshes the card: by then OPEN_CHEST_NUM has
    // risen, and Refresh does not point the tutorial at the button again.
    OpenChest(turn);
    UseKey(turn);
}

// Pays gems for the whole batch before drawing. With 30 gems and a cost of 100 nothing is spent,
// and the shop receives the shortfall as a negative number, -70.
void ChestPack::OnBuyPack(int turn) {
    if (!packInfo) return;
    // The check and the payment use the same whole number of gems.
    const int cost = turn * static_cast<int>(packInfo->price);
    if (Config::GEM < cost) {
        ShopPanel* shop = ShopPanel::Instance.Get();
        if (shop) shop->OnNotEnoughResources(Currency::Gem, Config::GEM - cost);
        return;
    }
    PrefsTransaction change;
    Config::GEM -= cost;
    OpenChest(turn);
}

void ChestPack::OnAdsPack() {
    AskRewardedAd(AnalyticsManager::RewardFor::GetResourceFree,
                  [this](AdsManager::ADS_CALLBACK_STATE state) { AdsPackResult(Succeeded(state)); }, this);
}

// Runs when the ad reports back, which can be long after the press, so the limit is checked again
// here and not only through the button's state.
void ChestPack::AdsPackResult(bool success) {
    if (!success || !packInfo) return;
    // For an ad card the price is the number of ad chests allowed per day: with a price of 5, the
    // result is accepted while the counter stands at 0 to 4.
    if (Config::CHEST_ADS_COUNT >= static_cast<int>(packInfo->price)) {
        eng::Log::Info("ChestPack: today's ad chests are used up; the ad opens nothing");
        UpdateAdsGroup();
        return;
    }
    PrefsTransaction change;
    // The ad counter's rise already counts the chest as opened; the draw does not count it again.
    Config::CHEST_ADS_COUNT += 1;
    // Must follow the counter's rise so that the button and label already include this chest.
    UpdateAdsGroup();
    const std::vector<FragmentCharacter> frags = DrawChestsCounted(chestType, 1, false);
    ShowOpened(frags, 1);
}

void ChestPack::UpdateAdsGroup() {
    if (!packInfo) return;
    const int used = Config::CHEST_ADS_COUNT;
    if (eng::Button* b = adsBtn.Get()) b->interactable = packInfo->price > static_cast<float>(used);
    Show(notifyAdsIcon, used < 5);
    SetText(availableText, fmt::format("AVAILABLE: {}/{}", 5 - used, packInfo->price));
}

void ChestPack::OpenChest(int turn) { ShowOpened(GetFragment(turn), turn); }

// Presentation and quest progress only; the fragments were stored during the draw. The quest
// advances by the number of chests, so a batch of ten counts as ten.
void ChestPack::ShowOpened(const std::vector<FragmentCharacter>& frags, int turn) {
    UIManager& ui = UIManager::Instance();
    ui.OnOpenChest(frags, chestType);
    ui.TurnOffTutorial();
    Config::AddDailyQuestByType(GameConst::DailyQuestType::OpenChest, turn);
}

std::vector<ChestPack::FragmentCharacter> ChestPack::GetFragment(int turnNum) {
    return DrawChestsCounted(chestType, turnNum, true);
}

std::vector<ChestPack::FragmentCharacter> ChestPack::DrawChests(ChestType type, int turnNum) {
    return DrawChestsCounted(type, turnNum, true);
}

// Draws the chests one by one, adding each result both to the returned batch and to the profile,
// so callers must not grant the batch again. A chest that yields nothing is still counted when
// count is set. The count argument decides only whether OPEN_CHEST_NUM rises.
std::vector<ChestPack::FragmentCharacter> ChestPack::DrawChestsCounted(ChestType type, int turnNum, bool count) {
    std::vector<FragmentCharacter> batch;
    const ChestInfoSO* info = AssetsManager::Instance().GetChestInfoByType(type);
    // A named static vector lets both arms of the conditional be lvalues, so rows refers to the
    // chest's table without copying it.
    static const std::vector<TierPercent> kNoRows;
    const std::vector<TierPercent>& rows = info ? info->tierPercents : kNoRows;
    for (int n = 0; n < turnNum; ++n) {
        // In a batch of ten, the count rises after the first chest and the other nine are drawn
        // normally. The empty-batch test keeps the gift to one per batch even when the count is
        // not being raised.
        if (type == ChestType::LuckyChest && Config::OPEN_CHEST_NUM <= 0 && batch.empty()) {
            // The very first chest from the lucky card always gives the first hero.
            batch.emplace_back(kFirstLuckyHero, kFirstLuckyFragments);
            AddFragments(kFirstLuckyHero, kFirstLuckyFragments);
        } else if (const TierPercent row = RandomTierPercent(rows); row.percentNum > 0) {
            const int hero = GetCharacterTier(row.tier);
            auto same = std::find_if(batch.begin(), batch.end(), [hero](const FragmentCharacter& f) { return f.id == hero; });
            if (hero < 0) {
                eng::Log::Warning("ChestPack: no hero of the drawn tier; the chest gives nothing");
            } else if (same != batch.end()) {
                // Range leaves out its upper bound, hence the + 1. With amount 5 and randomAmount
                // 8 a repeat adds 5 to 8; if randomAmount is only 3, the max keeps the range valid
                // and adds exactly 5.
                const int r = eng::Random::Range(row.amount, std::max(row.amount, row.randomAmount) + 1);
                same->amount += r;
                AddFragments(hero, r);
            } else {
                batch.emplace_back(hero, row.amount);
                AddFragments(hero, row.amount);
            }
        } else {
            eng::Log::Warning("ChestPack: chest kind {} has no weighted tier; the chest gives nothing",
                              static_cast<int>(type));
        }
        if (count) Config::OPEN_CHEST_NUM += 1;
    }
    return batch;
}

TierPercent ChestPack::RandomTierPercent() const {
    const ChestInfoSO* info = AssetsManager::Instance().GetChestInfoByType(chestType);
    return info ? RandomTierPercent(info->tierPercents) : TierPercent{};
}

// Picks a row with a chance proportional to its weight. Weights 70, 25 and 5 give a roll of 1 to
// 100: up to 70 takes the first row, 71 to 95 the second, 96 to 100 the third. The weights need
// not add up to 100, and negative ones count as zero. Without any positive weight it returns an
// empty row, which the caller recognises by percentNum.
TierPercent ChestPack::RandomTierPercent(const std::vector<TierPercent>& rows) {
    int total = 0;
    for (const TierPercent& row : rows) total += std::max(0, row.percentNum);
    if (total <= 0) return {};
    // The roll starts at 1, not 0, so a leading row of zero weight can never be picked.
    const int roll = eng::Random::Range(1, total + 1);
    int sum = 0;
    for (const TierPercent& row : rows) {
        sum += std::max(0, row.percentNum);
        if (sum >= roll) return row;
    }
    return {};
}

int ChestPack::GetCharacterTier(Tier tier) {
    const auto heroes = AssetsManager::Instance().GetCharacterByTier(tier);
    // Must come before the draw, since an empty list has no valid index.
    if (heroes.empty()) return -1;
    return heroes[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(heroes.size())))]->ID;
}

void ChestPack::ShowInfo() {
    if (ShopPanel* shop = ShopPanel::Instance.Get()) shop->OnOpenInfoItem(chestType);
}

ENG_REGISTER_COMPONENT(ChestPack, &ChestPack::Reflect);

} // namespace game
