/*
 * Runs the prize wheel as a cycle of three states: Idle, Spinning and PrizeShown. A click collects
 * the skins still to be won and starts a free spin or asks for an ad; SpinTheWheel draws the prize
 * first and then turns the wheel to it. SpinEnd pays and opens the popup, a second ad may pay gold
 * or gems once more, and CloseRewardPopup returns to Idle and pays the milestones reached. The
 * state guards each step, so taps and ad results that do not fit it are dropped. Spin count, last
 * free spin and milestone marks are kept in Config.
 */
#include "meta/daily/LuckySpinPanel.h"

#include <cmath>
#include <fmt/chrono.h>
#include <fmt/format.h>

#include "core/audio/AudioManager.h"
#include "core/data/AssetsManager.h"
#include "core/profile/DateTimeText.h"
#include "core/profile/PrefsTransaction.h"
#include "core/util/Random.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/input/Input.h"
#include "meta/RewardedAd.h"
#include "meta/ScreenBits.h"
#include "meta/daily/PrizeData.h"
#include "meta/daily/WheelDraw.h"
#include "meta/hero/HeroModelView.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/framework/ButtonBinding.h"
#include "ui/framework/UIAnimation.h"
#include "ui/framework/UIManager.h"

namespace game {

using PrizeType = Config::PrizeType;
using namespace std::chrono_literals;

namespace {
// 100 days are 144000 minutes, more than the 100000 given as the cooldown's upper bound in
// Reflect, so a spin this long ago is past any cooldown in that range.
constexpr auto kNeverSpun = std::chrono::hours(24 * 100);
constexpr int kHeroSkins = 4;
constexpr int kGunSkins = 5;

// "hh:mm:ss" of a span's hours, minutes and seconds (whole days are not shown).
std::string Clock(std::chrono::seconds left) {
    // 90061 seconds are 25 hours, 1 minute and 1 second and read 01:01:01; a negative span reads
    // 00:00:00.
    const long long s = std::max<long long>(0, left.count());
    return fmt::format("{:02}:{:02}:{:02}", (s / 3600) % 24, (s / 60) % 60, s % 60);
}

} // namespace

void LuckySpinPanel::Reflect(eng::Fields<LuckySpinPanel>& f) {
    ReflectPanel(f);
    f.Custom("prizes", [](LuckySpinPanel& p, const eng::Json& j, eng::LoadContext&, std::string& err) {
        return ReadPrizes(j, p.prizes, err);
    });
    f.Custom("progressMilestone", [](LuckySpinPanel& p, const eng::Json& j, eng::LoadContext&, std::string& err) {
        return ReadMilestones(j, p.progressMilestone, err);
    });
    f("wheel", &LuckySpinPanel::wheel);
    f("minRotations", &LuckySpinPanel::minRotations, 1, 100);
    f("maxRotations", &LuckySpinPanel::maxRotations, 1, 100);
    f("spinDuration", &LuckySpinPanel::spinDuration, 0.1f, 60.0f);
    f("spinCurve", &LuckySpinPanel::spinCurve);
    f("cooldown", &LuckySpinPanel::cooldown, 0, 100000);
    f("spinBtn", &LuckySpinPanel::spinBtn);
    f("backBtn", &LuckySpinPanel::backBtn);
    f("claimBtn", &LuckySpinPanel::claimBtn);
    f("x2RewardBtn", &LuckySpinPanel::x2RewardBtn);
    f("freeBtn", &LuckySpinPanel::freeBtn);
    f("adsBtn", &LuckySpinPanel::adsBtn);
    f("adsIcon", &LuckySpinPanel::adsIcon);
    f("cooldownTimer", &LuckySpinPanel::cooldownTimer);
    f("goldIcon", &LuckySpinPanel::goldIcon);
    f("gemIcon", &LuckySpinPanel::gemIcon);
    f("skinIcon", &LuckySpinPanel::skinIcon);
    f("silverChestIcon", &LuckySpinPanel::silverChestIcon);
    f("goldChestIcon", &LuckySpinPanel::goldChestIcon);
    f("goldRewardIcon", &LuckySpinPanel::goldRewardIcon);
    f("gemRewardIcon", &LuckySpinPanel::gemRewardIcon);
    f("silverKeyIcon", &LuckySpinPanel::silverKeyIcon);
    f("goldKeyIcon", &LuckySpinPanel::goldKeyIcon);
    f("rewardPopup", &LuckySpinPanel::rewardPopup);
    f("currencyRewardPopup", &LuckySpinPanel::currencyRewardPopup);
    f("heroSkinRewardPopup", &LuckySpinPanel::heroSkinRewardPopup);
    f("heroSkinModel", &LuckySpinPanel::heroSkinModel);
    f("heroSkinName", &LuckySpinPanel::heroSkinName);
    f("model", &LuckySpinPanel::model);
    f("progressFill", &LuckySpinPanel::progressFill);
    f("milestoneBtns", &LuckySpinPanel::milestoneBtns);
    f("gemSprite", &LuckySpinPanel::gemSprite);
    f("goldSprite", &LuckySpinPanel::goldSprite);
    f("goldenKeySprite", &LuckySpinPanel::goldenKeySprite);
}

void LuckySpinPanel::Awake() {
    BasePanel::Awake();
    // The draw's generator starts from the engine's random, so seeded runs repeat.
    rnd_.seed(static_cast<uint32_t>(Random::Range(0, 1 << 30)));
}

void LuckySpinPanel::Start() {
    // Eight prizes give 45 degrees each; an empty list falls back to the full circle instead of
    // dividing by zero.
    anglePerItem = prizes.empty() ? 360.0f : 360.0f / static_cast<float>(prizes.size());
    BindButton(spinBtn, this, [this] { OnClick_SpinTheWheel(); });
    BindButton(backBtn, this, [] { UIManager::Instance().HideLuckySpinPanel(true); });
    BindButton(claimBtn, this, [this] { CloseRewardPopup(); });
    DressFaces();
}

// The spin's completion calls SpinEnd on this panel and the punches loop without end, so both
// kinds of tween are stopped before the panel is gone.
void LuckySpinPanel::OnDestroy() {
    if (spin_) spin_.Kill();
    for (eng::Tween& t : punches_)
        if (t) t.Kill();
}

void LuckySpinPanel::DressFaces() {
    eng::GameObject* w = wheel.Get();
    if (!w) return;
    // The faces are the wheel's children that carry a text, in prize order (the sector art has none).
    std::vector<eng::GameObject*> faces;
    for (eng::Transform* child : w->transform().children())
        if (child->gameObject().GetComponentInChildren<eng::Text>(true)) faces.push_back(&child->gameObject());
    // Pairs face i with prize i and stops at the shorter list, so a wheel with spare faces keeps
    // their authored look.
    for (size_t i = 0; i < prizes.size() && i < faces.size(); ++i) {
        eng::GameObject& face = *faces[i];
        if (auto* text = face.GetComponentInChildren<eng::Text>(true)) text->text = fmt::format("{}", prizes[i].quantity);
        auto* image = face.GetComponentInChildren<eng::Image>(true);
        if (!image) continue;
        switch (prizes[i].prizeName) {
        case PrizeType::Gold: image->sprite = goldIcon; break;
        case PrizeType::Gem: image->sprite = gemIcon; break;
        case PrizeType::SilverChest: image->sprite = silverChestIcon; break;
        case PrizeType::GoldChest: image->sprite = goldChestIcon; break;
        case PrizeType::Skin: image->sprite = skinIcon; break;
        }
    }
}

std::chrono::system_clock::time_point LuckySpinPanel::LastSpin() const {
    // A stored time that does not read counts as long ago: the free spin is ready.
    const std::optional<DateTime> stored = DateTimeText::Parse(Config::LAST_SPIN.Get());
    return stored.value_or(Config::GetDateTimeNow() - kNeverSpun);
}

// The comparison is strict: at exactly the cooldown the spin still costs an ad. Update applies the
// same test, so the button's picture agrees with what a click does.
bool LuckySpinPanel::FreeSpinReady() const {
    return Config::GetDateTimeNow() - LastSpin() > std::chrono::minutes(cooldown);
}

void LuckySpinPanel::Update() {
    // The S key takes the same path as the button, so the state check in the handler covers it
    // too.
    if (eng::Input::GetKeyDown(eng::Key::S)) OnClick_SpinTheWheel();
    // Computed once per frame, because both the ready test and the remaining time need it. With a
    // cooldown of 240 minutes and 239.5 gone, the timer reads "Free Spin 00:00:30".
    const auto fromLastSpin = Config::GetDateTimeNow() - LastSpin();
    const bool free = fromLastSpin > std::chrono::minutes(cooldown);
    if (eng::Text* timer = cooldownTimer.Get()) {
        timer->gameObject().SetActive(!free);
        if (!free)
            timer->text = "Free Spin " + Clock(std::chrono::duration_cast<std::chrono::seconds>(
                                             std::chrono::minutes(cooldown) - fromLastSpin));
    }
    Show(adsIcon, !free);
    if (eng::Button* b = spinBtn.Get())
        if (eng::Image* face = b->image()) face->sprite = free ? freeBtn : adsBtn;
}

void LuckySpinPanel::OnClick_SpinTheWheel() {
    // One spin at a time.
    if (state_ != SpinState::Idle) return;
    AudioManager::Instance().PlaySoundButton();
    // Collected afresh on each click, so skins bought since the last spin are out before the draw.
    // SpinEnd later picks from this same list.
    unownedSkins.clear();
    const ProfileCatalogue* catalogue = Config::Catalogue();
    const int heroes = catalogue ? catalogue->CharacterCount() : 0;
    for (int index = 0; index < heroes; ++index) {
        const ScriptableCharacter* hero = catalogue->GetCharacterByID(index);
        if (!hero) continue;
        // The strings are moved out of the temporary list that the loop keeps alive; each names
        // one hero and skin for SplitSkin.
        for (std::string& pair : Config::GetUnownedSkin(hero->ID)) unownedSkins.push_back(std::move(pair));
    }
    // No skin left to win: skin prizes are never drawn again.
    if (unownedSkins.empty())
        for (Config::Prize& p : prizes)
            if (p.prizeName == PrizeType::Skin) p.probability = 0;
    // Taken after the skin weights may have been cleared. The check stands before the ad request,
    // so no ad is shown for a wheel that has nothing to draw.
    std::vector<Config::Prize> check = prizes;
    if (std::all_of(check.begin(), check.end(), [](const Config::Prize& p) { return p.probability <= 0; })) {
        eng::Log::Warning("LuckySpinPanel: no prize has a positive weight; the wheel does not spin");
        return;
    }
    if (!FreeSpinReady()) {
        // The state stays Idle while the ad runs; SpinTheWheel checks it again when the result
        // arrives.
        AskRewardedAd(
            AnalyticsManager::RewardFor::LuckyWheel,
            [this](AdsManager::ADS_CALLBACK_STATE state) { SpinTheWheel(state); }, this);
        return;
    }
    // A free spin enters the same method as a successful ad. That method can still return without
    // spinning, for example with no wheel, so the state is tested before the cooldown restarts.
    SpinTheWheel(AdsManager::ADS_CALLBACK_STATE::SUCCESS);
    // Only a free spin restarts the cooldown.
    if (state_ == SpinState::Spinning) Config::LAST_SPIN = DateTimeText::Format(Config::GetDateTimeNow());
}

int LuckySpinPanel::GetRandomPrize(const std::vector<Config::Prize>& list) { return DrawPrizeIndex(list, rnd_); }

void LuckySpinPanel::SpinTheWheel(AdsManager::ADS_CALLBACK_STATE state) {
    if (!Succeeded(state) || state_ != SpinState::Idle) return;
    // The result is fixed here, before anything moves; the animation only leads to it. A negative
    // index means that nothing could be drawn.
    const int prize = GetRandomPrize(prizes);
    eng::GameObject* w = wheel.Get();
    if (prize < 0 || !w) {
        eng::Log::Warning("LuckySpinPanel: nothing to draw or no wheel; no spin");
        return;
    }
    // Set before the sound, the count and the tween, so a further click or ad result is turned
    // away from here on. SpinEnd reads lastPrize_ when the wheel stops.
    state_ = SpinState::Spinning;
    lastPrize_ = prize;
    SetInteractable(spinBtn, false);
    SetInteractable(backBtn, false);
    // The upper bound is exclusive, hence the + 1: 3 and 5 give three, four or five turns. A
    // maximum below the minimum is raised to it, so 5 and 3 give five.
    const int turns = Random::Range(minRotations, std::max(minRotations, maxRotations) + 1);
    AudioManager::Instance().PlaySound2D("Spin", 1);
    // Counted when the wheel starts, not when it stops. A milestone reached by this spin is
    // therefore marked at once, but paid only when the popup closes.
    Config::SPIN_COUNT += 1;
    UpdateProgressive();

    // Inside the prize's sector, at least a degree from its edges, after every full turn.
    targetAngle_ = LandingAngle(prize, static_cast<int>(prizes.size()), turns, Random::Range(-1.0f, 1.0f));
    eng::Transform& t = w->transform();
    // Brings the angle left by the last spin into 0 to 360, so the new turns start from a single
    // circle: 725 becomes 5, and -90, whose remainder is negative, becomes 270.
    float current = std::fmod(t.localEulerAngles().z, 360.0f);
    if (current < 0) current += 360.0f;
    t.SetLocalEulerAngles({0, 0, current});
    spin_ = eng::Tween::LocalRotate(t, {0, 0, targetAngle_}, spinDuration, eng::RotateMode::FullTurns)
                .SetEase(spinCurve)
                .SetTarget(this)
                .OnComplete([this] { SpinEnd(); });
}

// Fills the popup for gold, gems and keys. Doubling is offered only if the caller asks for it, and
// otherwise the button is hidden.
void LuckySpinPanel::ShowPrize(const std::string& icon, const std::string& amount, bool doubling) {
    Show(currencyRewardPopup, true);
    Show(heroSkinRewardPopup, false);
    if (eng::GameObject* view = currencyRewardPopup.Get()) {
        if (eng::Transform* i = view->transform().Find("RewardBound/RewardIcon"))
            if (auto* image = i->gameObject().GetComponent<eng::Image>()) image->sprite = icon;
        if (eng::Transform* a = view->transform().Find("RewardBound/RewardAmount"))
            if (auto* text = a->gameObject().GetComponent<eng::Text>()) text->text = amount;
    }
    if (eng::Button* x2 = x2RewardBtn.Get()) {
        // The popup is used again for each prize; without clearing, every spin would add another
        // action and one tap would ask for several ads.
        x2->onClick.RemoveAllListeners();
        if (doubling) x2->onClick.AddListener([this] { ShowSpinX2Ad(); }, this);
        x2->gameObject().SetActive(doubling);
    }
}

// Runs when the turn completes, and pays at once: closing the popup is not needed to receive the
// prize.
void LuckySpinPanel::SpinEnd() {
    if (state_ != SpinState::Spinning) return;
    state_ = SpinState::PrizeShown;
    // The button takes taps again, but OnClick_SpinTheWheel ignores them until the popup is closed
    // and the state is Idle.
    SetInteractable(spinBtn, true);
    SetInteractable(backBtn, true);
    const Config::Prize prize = prizes[static_cast<size_t>(lastPrize_)];
    eng::Log::Debug("You got {}", lastPrize_ + 1);
    if (UIAnimation* popup = rewardPopup.Get()) {
        popup->gameObject().SetActive(true);
        popup->StartTask(popup->Enable());
    }
    AudioManager::Instance().PlaySound2D("Congrats", 1);
    // Kept for GiveDoubleReward, which runs after this method has returned and pays by this type
    // and rewardQuantity.
    tempPrizeType = prize.prizeName;
    UIManager& ui = UIManager::Instance();
    // Lives until the method returns, so whatever the switch writes to the profile falls within
    // one transaction.
    PrefsTransaction change;
    switch (prize.prizeName) {
    case PrizeType::Skin: {
        Show(currencyRewardPopup, false);
        Show(heroSkinRewardPopup, true);
        ShowButton(x2RewardBtn, false);
        // Shuffling and taking the front gives a random unowned skin. The entry need not be
        // removed, since the next click builds the list again.
        Config::Shuffle(unownedSkins);
        const auto [id, skin] = unownedSkins.empty() ? std::pair{-1, -1} : SplitSkin(unownedSkins.front());
        const ScriptableCharacter* hero = id >= 0 ? AssetsManager::Instance().GetCharacterByID(id) : nullptr;
        // Reached with an empty list, a text that does not split, or an id without a hero; the
        // popup is then open, but nothing is bought.
        if (!hero) {
            eng::Log::Warning("LuckySpinPanel: no skin left to give; nothing granted");
            break;
        }
        HeroModelView::Dress(heroSkinModel.Get(), *hero, skin, 0, true);
        SetText(heroSkinName, hero->characterName);
        Config::BuyCharacterSkin(id, skin);
        break;
    }
    case PrizeType::Gold:
    case PrizeType::Gem: {
        const bool gold = prize.prizeName == PrizeType::Gold;
        // The amount of one payment, not the doubled total: a prize of 50 pays 50 here and 50 more
        // after the ad.
        rewardQuantity = prize.quantity;
        ShowPrize(gold ? goldRewardIcon : gemRewardIcon, fmt::format("+{}", prize.quantity), true);
        if (gold) {
            ui.PlayCoinFX();
            Config::GOLD += prize.quantity;
        } else {
            ui.PlayGemFX();
            Config::GEM += prize.quantity;
            if (AnalyticsManager* a = AnalyticsManager::TryInstance()) a->LogEarnGem(prize.quantity, "luckySpin");
        }
        break;
    }
    case PrizeType::SilverChest:
    case PrizeType::GoldChest: {
        // The face and the popup show the quantity; the grant is that many keys.
        const bool silver = prize.prizeName == PrizeType::SilverChest;
        ShowPrize(silver ? silverKeyIcon : goldKeyIcon, fmt::format("+{}", prize.quantity), false);
        if (silver) Config::SILVER_KEY_COUNT += prize.quantity;
        else Config::GOLDEN_KEY_COUNT += prize.quantity;
        break;
    }
    }
}

void LuckySpinPanel::ShowSpinX2Ad() {
    // Turns the tap away once the popup has been closed, as there is no prize left to double.
    if (state_ != SpinState::PrizeShown) return;
    AudioManager::Instance().PlaySoundButton();
    AskRewardedAd(
        AnalyticsManager::RewardFor::LuckyWheelDoubleReward,
        [this](AdsManager::ADS_CALLBACK_STATE state) { GiveDoubleReward(state); }, this);
}

void LuckySpinPanel::GiveDoubleReward(AdsManager::ADS_CALLBACK_STATE state) {
    // Only while the prize it doubles is still shown: a second or late result pays nothing.
    if (!Succeeded(state) || state_ != SpinState::PrizeShown) return;
    UIManager& ui = UIManager::Instance();
    if (tempPrizeType == PrizeType::Gold) {
        ui.PlayCoinFX();
        Config::GOLD += rewardQuantity;
    } else if (tempPrizeType == PrizeType::Gem) {
        ui.PlayGemFX();
        Config::GEM += rewardQuantity;
    }
    // Closing moves the state on to Idle, so a repeated result directly after this one stops at
    // the check above.
    CloseRewardPopup();
}

// Reached from the claim button and from a paid doubling; the state check lets just the first of
// them through for a given prize.
void LuckySpinPanel::CloseRewardPopup() {
    if (state_ != SpinState::PrizeShown) return;
    state_ = SpinState::Idle;
    if (UIAnimation* popup = rewardPopup.Get()) popup->Disable();
    // Ascending order matters: paying index 2 resets the count and all three marks, so the two
    // lower milestones must have been paid by then.
    for (int i = 0; i < 3; ++i) GetMilestone(i);
}

void LuckySpinPanel::UpdateProgressive() {
    // Redraws the bar and the milestone buttons from the profile. It runs on showing, at the start
    // of a spin and after a milestone is paid, and has to be safe to repeat.
    if (progressMilestone.empty()) return;
    const int count = Config::SPIN_COUNT;
    // The last entry's goal is taken as the full bar: 12 spins of 30 fill 0.4. At least 1 is used,
    // so a goal of 0 does not divide by zero.
    const int last = std::max(1, progressMilestone.back().goal);
    if (eng::Image* fill = progressFill.Get())
        fill->fillAmount = std::clamp(static_cast<float>(count) / static_cast<float>(last), 0.0f, 1.0f);
    // The punches loop without end, so the old ones are stopped first; otherwise each redraw would
    // add another to the same mark.
    for (eng::Tween& t : punches_)
        if (t) t.Kill();
    punches_.clear();
    for (size_t i = 0; i < milestoneBtns.size() && i < progressMilestone.size(); ++i) {
        eng::Button* b = milestoneBtns[i].Get();
        if (!b) continue;
        const bool taken = Config::GetSpinMilestone(static_cast<int>(i));
        b->gameObject().SetActive(!taken);
        if (b->transform().childCount() == 0) continue;
        eng::Transform& mark = *b->transform().GetChild(0);
        // A stopped punch may leave the mark tilted, so it is set straight before a new one starts
        // or it stays at rest.
        mark.SetLocalEulerAngles({0, 0, 0});
        if (!taken && count >= progressMilestone[i].goal)
            punches_.push_back(eng::Tween::PunchRotation(mark, {0, 0, 15}, 2, 10, 1).SetLoops(-1).SetTarget(this));
    }
}

void LuckySpinPanel::GetMilestone(int index) {
    // CloseRewardPopup asks for three indices whatever the list's length, so those beyond it are
    // dropped here.
    if (index < 0 || index >= static_cast<int>(progressMilestone.size())) return;
    if (Config::SPIN_COUNT >= progressMilestone[static_cast<size_t>(index)].goal && !Config::GetSpinMilestone(index))
        GrantMilestoneReward(index);
}

void LuckySpinPanel::GrantMilestoneReward(int index) {
    // Callers must have checked the index, as GetMilestone does; here it is used directly.
    const Reward reward = progressMilestone[static_cast<size_t>(index)].reward;
    UIManager& ui = UIManager::Instance();
    std::string picture;
    {
        PrefsTransaction change;
        switch (reward.type) {
        case ItemTypeShop::Gem:
            ui.PlayGemFX();
            Config::GEM += reward.amount;
            picture = gemSprite;
            break;
        case ItemTypeShop::Gold:
            Config::GOLD += reward.amount;
            ui.PlayCoinFX();
            picture = goldSprite;
            break;
        case ItemTypeShop::SilverKey: Config::SILVER_KEY_COUNT += reward.amount; break;
        case ItemTypeShop::GoldenKey:
            Config::GOLDEN_KEY_COUNT += reward.amount;
            picture = goldenKeySprite;
            break;
        case ItemTypeShop::LuckyKey: Config::LUCKY_KEY_COUNT += reward.amount; break;
        default: eng::Log::Warning("LuckySpinPanel: milestone {} pays {}, which it cannot give", index, EnumName(reward.type));
        }
        // Marked in the same transaction as the pay, so GetMilestone does not pay it again on the
        // next closing. A type that only logs a warning is marked as well.
        Config::SetSpinMilestone(true, index);
    }
    // Hides the button just paid while the count still stands, so after the last milestone the bar
    // is drawn once before the reset below.
    UpdateProgressive();
    ui.ShowRewardPanel(picture, fmt::format("{}", reward.amount));
    // The last milestone starts the count over.
    if (index == 2) {
        // Count and marks are cleared together: a zero count with old marks would keep the buttons
        // hidden, and cleared marks with the old count would pay everything again.
        PrefsTransaction change;
        Config::SPIN_COUNT = 0;
        for (int i = 0; i < 3; ++i) Config::SetSpinMilestone(false, i);
    }
    // Draws the fresh round: an empty bar, and the milestone buttons visible again.
    if (index == 2) UpdateProgressive();
}

void LuckySpinPanel::OnEnable() {
    UpdateProgressive();
    // A hero in a random skin and gun, as on the main menu.
    const ProfileCatalogue* catalogue = Config::Catalogue();
    const int heroes = catalogue ? catalogue->CharacterCount() : 0;
    // Besides an empty catalogue this covers a missing one, so the pointer can be used below
    // without another check.
    if (heroes <= 0) return;
    const int index = Random::Range(0, heroes);
    // Upper bounds are exclusive: skins run from 0 to 3 and guns from 0 to 4. The choice is only
    // for show and writes nothing to the profile.
    const int skin = Random::Range(0, kHeroSkins), gun = Random::Range(0, kGunSkins);
    if (const ScriptableCharacter* hero = catalogue->GetCharacterByID(index)) HeroModelView::Dress(model.Get(), *hero, skin, gun, true);
}

ENG_REGISTER_COMPONENT(LuckySpinPanel, &LuckySpinPanel::Reflect);

} // namespace game
