/*
 * Shows the stars of one map and difficulty and pays its three milestone boxes. Load is the single
 * place where the display is derived from the profile: it resets every box, then settles or arms
 * those the stars reach. An armed box's button leads to GetMilestone, which pays, records the
 * claim, shows the rewards and calls Load again. The armed flag ties the two together, since a
 * milestone whose box is not armed pays nothing.
 */
#include "meta/rewards/StarMapQuest.h"

#include <fmt/format.h>

#include "core/data/AssetsManager.h"
#include "core/profile/Config.h"
#include "core/profile/PrefsTransaction.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/framework/RewardBoxShake.h"
#include "ui/framework/UIManager.h"

namespace game {

namespace {
// Ascending and in the same order as boxes_, because one index is used for both and Load stops at
// the first milestone not reached.
constexpr int kMilestones[] = {StarMapQuest::MILESTONE_1, StarMapQuest::MILESTONE_2, StarMapQuest::MILESTONE_3};

// Accepts a null button, and does nothing if the button has no Image on it.
void SetBoxPicture(eng::Button* button, const std::string& sprite) {
    if (auto* image = button ? button->GetComponent<eng::Image>() : nullptr) image->sprite = sprite;
}
} // namespace

void StarMapQuest::Reflect(eng::Fields<StarMapQuest>& f) {
    f("starQuestProgress", &StarMapQuest::starQuestProgress);
    f("milestone_1", &StarMapQuest::milestone_1);
    f("milestone_2", &StarMapQuest::milestone_2);
    f("milestone_3", &StarMapQuest::milestone_3);
    f("light_1", &StarMapQuest::light_1);
    f("light_2", &StarMapQuest::light_2);
    f("light_3", &StarMapQuest::light_3);
    f("box", &StarMapQuest::box);
    f("unBoxed", &StarMapQuest::unBoxed);
    f("gem", &StarMapQuest::gem);
    f("gold", &StarMapQuest::gold);
    f("silverKey", &StarMapQuest::silverKey);
    f("luckyKey", &StarMapQuest::luckyKey);
    f("currentStar", &StarMapQuest::currentStar);
}

// Undoes everything Load does to a box. The flag, tween and light are handled before the button
// check, so they are cleared even when the button is absent.
void StarMapQuest::Reset(Box& b) {
    b.armed = false;
    if (b.tweener) b.tweener.Kill();
    b.tweener = {};
    if (eng::GameObject* light = b.light->Get()) light->SetActive(false);
    eng::Button* button = b.button->Get();
    if (!button) return;
    SetBoxPicture(button, box);
    // Ends whatever tweens still act on the button before its rotation is set. A tween stopped in
    // mid-shake would otherwise leave the box tilted, or keep turning it afterwards.
    eng::Tween::KillTarget(button->transform());
    button->transform().SetLocalRotation(eng::Quaternion::Euler(0, 0, 0));
    // Load binds a new listener on each call, so the old ones must go or one press would run
    // several claims, including those of a map shown earlier.
    button->onClick.RemoveAllListeners();
}

// Reset draws the closed picture, so the opened one has to be set after it.
void StarMapQuest::Settle(Box& b) {
    Reset(b);
    SetBoxPicture(b.button->Get(), unBoxed);
}

void StarMapQuest::Load(int _map, int _difficulty) {
    map = _map;
    difficulty = _difficulty;
    starQuest = AssetsManager::Instance().GetStarQuestSO(map, difficulty);
    // Done before the milestone data is checked, so a map without data does not keep boxes armed
    // for the previous map.
    for (Box& b : boxes_) Reset(b);
    const Config::StarQuestConfig state = Config::GetStarQuest(map, difficulty);
    if (eng::Text* text = currentStar.Get()) text->text = fmt::format("{}", state.Loot);
    if (eng::Slider* bar = starQuestProgress.Get()) {
        // The bar ends at the last milestone, while the text above shows the star count as stored.
        bar->maxValue = static_cast<float>(MILESTONE_3);
        bar->SetValueWithoutNotify(static_cast<float>(state.Loot));
    }
    // Without milestone data for this map nothing can be claimed: the bar shows, no box is armed.
    if (!starQuest) {
        eng::Log::Warning("StarMapQuest: no star milestones for map {} in difficulty {}", map, difficulty);
        return;
    }
    // Same order as boxes_. A box counts as claimed by its own flag, so an earlier box left
    // unclaimed stays claimable after a later one is opened.
    const bool claimed[] = {state.IsClaimed_1, state.IsClaimed_2, state.IsClaimed_3};
    // With 17 stars the boxes of 6 and 15 are handled and the loop ends at 30, leaving the third
    // box as Reset left it.
    for (size_t i = 0; i < boxes_.size() && state.Loot >= kMilestones[i]; ++i) {
        Box& b = boxes_[i];
        if (claimed[i]) {
            Settle(b);
            continue;
        }
        eng::Button* button = b.button->Get();
        if (!button) continue;
        b.tweener = RewardBoxShake(button->transform());
        b.tweener.Restart();
        b.armed = true;
        if (eng::GameObject* light = b.light->Get()) light->SetActive(true);
        // Captured by value, so the listener passes its own milestone however far the loop has
        // gone.
        const int milestone = kMilestones[i];
        button->onClick.AddListener([this, milestone] { GetMilestone(milestone); }, this);
    }
}

bool StarMapQuest::Armed(int index) const {
    return index >= 0 && index < 3 && boxes_[static_cast<size_t>(index)].armed;
}

// Covers the same four types as GetRewardByType. A type added to one needs adding to the other, or
// it would be paid without an icon or not paid at all.
std::string StarMapQuest::GetSpriteByType(ItemTypeShop type) const {
    switch (type) {
    case ItemTypeShop::Gem: return gem;
    case ItemTypeShop::Gold: return gold;
    case ItemTypeShop::SilverKey: return silverKey;
    case ItemTypeShop::LuckyKey: return luckyKey;
    default: return "";
    }
}

// Changes the profile counters directly. GetMilestone calls it inside its transaction, so that the
// payment is saved along with the claim.
bool StarMapQuest::GetRewardByType(ItemTypeShop type, int n) {
    switch (type) {
    case ItemTypeShop::Gem: Config::GEM += n; return true;
    case ItemTypeShop::Gold: Config::GOLD += n; return true;
    case ItemTypeShop::SilverKey: Config::SILVER_KEY_COUNT += n; return true;
    case ItemTypeShop::LuckyKey: Config::LUCKY_KEY_COUNT += n; return true;
    default: return false;
    }
}

void StarMapQuest::GetMilestone(int _milestone) {
    size_t index = 0;
    while (index < 3 && kMilestones[index] != _milestone) ++index;
    // Turns away values that are not milestones as well as boxes that are unreached or already
    // claimed. Claiming disarms the box, so a second call for the same milestone stops here.
    if (index == 3 || !boxes_[index].armed) return;
    const std::vector<Reward>* rewards = starQuest ? starQuest->GetReward(_milestone) : nullptr;
    std::vector<RewardSprite> shown;
    bool gems = false, coins = false;
    {
        // The rewards and the claim are saved together: a kill never pays a box twice.
        PrefsTransaction change;
        if (rewards)
            for (const Reward& reward : *rewards) {
                // Only rewards that were really paid reach the effect flags and the popup list, so
                // the player is not shown something that was skipped.
                if (!GetRewardByType(reward.type, reward.amount)) {
                    eng::Log::Error("StarMapQuest: a star milestone cannot pay reward type {}; skipped",
                                    static_cast<int>(reward.type));
                    continue;
                }
                gems = gems || reward.type == ItemTypeShop::Gem;
                coins = coins || reward.type == ItemTypeShop::Gold;
                shown.emplace_back(GetSpriteByType(reward.type), reward.amount);
            }
        else
            eng::Log::Warning("StarMapQuest: no rewards for {} stars of map {} in difficulty {}", _milestone, map,
                              difficulty);
        // The claim is written whether or not a reward was paid, so a box with no payable rewards
        // also ends up opened.
        switch (index) {
        case 0: Config::SetStarQuest1(map, difficulty, true); break;
        case 1: Config::SetStarQuest2(map, difficulty, true); break;
        default: Config::SetStarQuest3(map, difficulty, true); break;
        }
    }
    UIManager& ui = UIManager::Instance();
    // The flags play each effect once, however many gem or gold entries the milestone holds.
    if (gems) ui.PlayGemFX();
    if (coins) ui.PlayCoinFX();
    if (!shown.empty()) ui.SetupItems(shown);
    Settle(boxes_[index]);
    // Reads the profile again after the transaction, so this box comes back as opened and other
    // reached, unclaimed boxes are armed anew.
    Load(map, difficulty);
}

ENG_REGISTER_COMPONENT(StarMapQuest, &StarMapQuest::Reflect);

} // namespace game
