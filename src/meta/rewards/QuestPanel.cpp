/*
 * Runs the quest screen on top of values kept in Config. Enabling the panel selects the daily tab,
 * redraws the point bar, rebuilds both card lists from the asset lists and sets the badges, so
 * changes made while it was hidden show up on opening. Refreshing the bar resets the three chests
 * and then arms, or draws as opened, those the points reach. A chest claim writes to Config first
 * and refreshes the bar afterwards, because the chests' look is derived from the stored flags.
 * Shake tweens exist only from Start on, which is why Start refreshes the bar a second time.
 */
#include "meta/rewards/QuestPanel.h"

#include <fmt/format.h>

#include "core/data/AssetsManager.h"
#include "core/profile/Config.h"
#include "core/profile/PrefsTransaction.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneLoader.h"
#include "engine/ui/Slider.h"
#include "meta/ScreenBits.h"
#include "meta/rewards/AchievementCard.h"
#include "meta/rewards/DailyQuestCard.h"
#include "ui/framework/ButtonBinding.h"
#include "ui/framework/RewardBoxShake.h"
#include "ui/framework/UIManager.h"

namespace game {

using DailyQuestType = GameConst::DailyQuestType;

namespace {
// Equals the points of the last chest in chests_, so the bar is full exactly when that chest is
// reached. Change the two together.
constexpr int kFullBar = 60;

// The chest flags: true while the chest of 20, 40 or 60 points is not yet claimed today.
bool ChestUnclaimed(int index) {
    // Indices follow the order of chests_. Anything other than 0 or 1 falls to the third chest, so
    // callers must pass 0 to 2.
    switch (index) {
    case 0: return Config::DAILY_CHEST_POINT_1;
    case 1: return Config::DAILY_CHEST_POINT_2;
    default: return Config::DAILY_CHEST_POINT_3;
    }
}
// Clears the flag, since true means unclaimed here. The index mapping must match ChestUnclaimed,
// or a claim would close a different chest from the one that paid.
void SetChestClaimed(int index) {
    switch (index) {
    case 0: Config::DAILY_CHEST_POINT_1 = false; break;
    case 1: Config::DAILY_CHEST_POINT_2 = false; break;
    default: Config::DAILY_CHEST_POINT_3 = false; break;
    }
}

// Falls back to a fresh record of the same type when the stored text gives none, so sorting always
// has a record to read.
Config::DailyQuestConfig Record(DailyQuestType type) {
    return Config::DailyQuestConfig::FromJson(Config::GetDailyQuest(type)).value_or(Config::DailyQuestConfig(false, 0, type));
}

// Destroys the cards of a list and makes one per asset from the template, in order.
template <class Card, class Asset>
void Rebuild(std::vector<eng::Handle<Card>>& cards, const eng::PrefabRef& templ, eng::GameObject* parent,
             const std::vector<const Asset*>& assets) {
    // A handle may already be empty if its card was destroyed elsewhere, so each is checked before
    // its object is destroyed.
    for (auto& card : cards)
        if (Card* c = card.Get()) eng::Engine::Get().Destroy(&c->gameObject());
    // Cleared before the template check, so a list that cannot be built ends up empty and keeps no
    // handles to destroyed cards.
    cards.clear();
    if (!templ || !parent) {
        eng::Log::Warning("QuestPanel: a list has no card template or parent; no cards");
        return;
    }
    for (const Asset* asset : assets) {
        eng::GameObject* made = eng::SceneLoader::Instantiate(templ.name, &parent->transform());
        Card* card = made ? made->GetComponent<Card>() : nullptr;
        // A failed instantiation, or a prefab without the card component, is skipped, so the list
        // can be shorter than the assets.
        if (!card) continue;
        // Activated before Setup, so a prefab saved inactive is already switched on when it is
        // filled.
        made->SetActive(true);
        cards.emplace_back(card);
        card->Setup(*asset);
    }
}
} // namespace

void QuestPanel::Reflect(eng::Fields<QuestPanel>& f) {
    ReflectPanel(f);
    f("closeBtn", &QuestPanel::closeBtn);
    f("dailyQuestBtn", &QuestPanel::dailyQuestBtn);
    f("achievementBtn", &QuestPanel::achievementBtn);
    f("chest20", &QuestPanel::chest20);
    f("chest40", &QuestPanel::chest40);
    f("chest60", &QuestPanel::chest60);
    f("light20", &QuestPanel::light20);
    f("light40", &QuestPanel::light40);
    f("light60", &QuestPanel::light60);
    f("achievementCard", &QuestPanel::achievementCard);
    f("dailyQuestCard", &QuestPanel::dailyQuestCard);
    f("dailyQuestPanel", &QuestPanel::dailyQuestPanel);
    f("achievementPanel", &QuestPanel::achievementPanel);
    f("dailyQuestProcessPanel", &QuestPanel::dailyQuestProcessPanel);
    f("notifyDailyQuest", &QuestPanel::notifyDailyQuest);
    f("notifyDailyQuest2", &QuestPanel::notifyDailyQuest2);
    f("notifyAchievement", &QuestPanel::notifyAchievement);
    f("notifyAchievement2", &QuestPanel::notifyAchievement2);
    f("dailyQuestProcess", &QuestPanel::dailyQuestProcess);
    f("closedChest", &QuestPanel::closedChest);
    f("openedChest", &QuestPanel::openedChest);
    f("gem", &QuestPanel::gem);
}

void QuestPanel::Awake() {
    BasePanel::Awake();
    // Only the first panel to wake takes Instance and the hook. The hook goes through Instance
    // rather than capturing this, and tests it for null on each call.
    if (!Instance) {
        Instance = this;
        Config::DailyQuestPointHook = [] {
            if (Instance) Instance->UpdateDailyQuestProcess();
        };
    }
    BindButton(closeBtn, this, [] { UIManager::Instance().HideQuestPanel(true); });
    // The tabs set the state; their wiring switches the lists.
    BindButton(dailyQuestBtn, this, [this] { SetCurrentState(CurrentState::dailyQuest); });
    BindButton(achievementBtn, this, [this] { SetCurrentState(CurrentState::achievement); });
}

void QuestPanel::OnDestroy() {
    // Another panel being destroyed must leave the hook alone, as it still serves the one in
    // Instance.
    if (Instance == this) {
        Instance = nullptr;
        Config::DailyQuestPointHook = nullptr;
    }
    // TryInstance is used because the dispatcher may already be gone at this point, in which case
    // there is nothing to unregister from.
    if (listening_)
        if (EventDispatcher* bus = EventDispatcher::TryInstance()) bus->RemoveListener(EventID::DoneQuest, doneQuestListener_);
    listening_ = false;
    // The shakes act on the buttons' transforms, so they are ended together with the panel.
    for (Chest& chest : chests_)
        if (chest.shake) chest.shake.Kill();
}

void QuestPanel::SetCurrentState(CurrentState state) {
    currentState_ = state;
    Show(dailyQuestProcessPanel, state == CurrentState::dailyQuest);
    Show(dailyQuestPanel, state == CurrentState::dailyQuest);
    Show(achievementPanel, state == CurrentState::achievement);
}

void QuestPanel::OnEnable() {
    // Every opening starts on the daily tab, whichever tab was shown last.
    SetCurrentState(CurrentState::dailyQuest);
    // On the first enable this runs before Start, so reached chests are armed and lit but do not
    // shake yet.
    UpdateDailyQuestProcess();
    InitAchievement();
    InitDailyQuest();
    DoneQuest();
    // Started after InitDailyQuest, since it reads the first entry of the rebuilt card list.
    StartCoroutine(PointTutorial());
    // One badge listener for the run, also while the screen is hidden.
    if (!listening_) {
        doneQuestListener_ = EventCallback::Bind(this, &QuestPanel::DoneQuest);
        EventDispatcher::Instance().RegisterListener(EventID::DoneQuest, doneQuestListener_);
        listening_ = true;
    }
}

void QuestPanel::Start() {
    // The tweens are made once here and then rewound or restarted by each refresh. A chest without
    // a button gets none.
    for (Chest& chest : chests_)
        if (eng::Button* b = chest.button->Get()) chest.shake = RewardBoxShake(b->transform());
    started_ = true;
    UpdateDailyQuestProcess();
}

eng::Routine QuestPanel::PointTutorial() {
    // The destroyed cards are gone and the new ones in place from the next frame.
    co_await eng::NextFrame();
    // The tutorial pointer appears only while LEVEL_NORMAL_UNLOCKED is exactly 3 and a daily
    // reward can be claimed. The sorter puts claimable quests first, so the front card is the one
    // to point at.
    if (Config::LEVEL_NORMAL_UNLOCKED != 3 || !Config::CAN_CLAIM_REWARD_DAILY_QUEST || dailyCards_.empty()) co_return;
    DailyQuestCard* first = dailyCards_.front().Get();
    eng::Transform* claim = first ? first->transform().Find("ClaimPanel") : nullptr;
    if (claim) UIManager::Instance().SetTutorial(&claim->gameObject());
}

// ---------------------------------------------------------------- the point bar

void QuestPanel::ResetChest(Chest& chest) {
    chest.armed = false;
    Show(*chest.light, false);
    eng::Button* button = chest.button->Get();
    if (!button) return;
    // Without this, each refresh would add another claim listener to the same button.
    button->onClick.RemoveAllListeners();
    if (chest.shake) {
        // Rewinding before the pause puts the button back in its resting pose instead of freezing
        // it in mid-shake.
        chest.shake.Rewind();
        chest.shake.Pause();
    }
    if (!closedChest.empty())
        if (auto* image = button->GetComponent<eng::Image>()) image->sprite = closedChest;
}

bool QuestPanel::ChestArmed(int chest) const { return chest >= 0 && chest < 3 && chests_[chest].armed; }

// Safe to call repeatedly, as all chests are reset before any is armed. With 45 points the loop
// handles the chests of 20 and 40 and stops at 60. If the 20 chest is already claimed, it gets the
// opened picture while the 40 one is bound, shaken and lit.
void QuestPanel::UpdateDailyQuestProcess() {
    const int points = Config::DAILY_QUEST_POINT;
    if (eng::Slider* bar = dailyQuestProcess.Get()) {
        bar->maxValue = static_cast<float>(kFullBar);
        // Set without notifying, so redrawing the bar does not fire the slider's change listeners.
        bar->SetValueWithoutNotify(static_cast<float>(points));
    }
    for (Chest& chest : chests_) ResetChest(chest);
    // The chests the points reach, stopping at the first one they fall short of.
    for (int i = 0; i < 3 && points >= chests_[i].points; ++i) {
        Chest& chest = chests_[i];
        eng::Button* button = chest.button->Get();
        if (!button) continue;
        if (ChestUnclaimed(i)) {
            // The index is captured by value, so each button keeps its own chest after the loop
            // has moved on.
            button->onClick.AddListener([this, i] { GetChest(i); }, this);
            if (started_ && chest.shake) chest.shake.Restart();
            Show(*chest.light, true);
            chest.armed = true;
        } else if (auto* image = button->GetComponent<eng::Image>()) {
            image->sprite = openedChest;
        }
    }
}

void QuestPanel::Get20() { GetChest(0); }
void QuestPanel::Get40() { GetChest(1); }
void QuestPanel::Get60() { GetChest(2); }

// Requires an index of 0 to 2. The points are only compared and not spent, so claiming one chest
// leaves the others as reachable as before.
void QuestPanel::GetChest(int index) {
    const int points = chests_[index].points;
    // A chest pays once a day, and only once its points are reached.
    if (!ChestUnclaimed(index) || Config::DAILY_QUEST_POINT < points) return;
    const MilestoneDailyPointSO* chest = AssetsManager::Instance().GetMilestoneDailyPointByMilestone(points);
    if (!chest) {
        eng::Log::Warning("QuestPanel: no point chest of {} points; nothing granted", points);
        return;
    }
    const int gems = chest->reward.amount;
    {
        // Groups the gems and the claim flag into one profile change, so neither is saved without
        // the other. The inner block ends it before any UI runs.
        PrefsTransaction change;
        Config::GEM += gems;
        SetChestClaimed(index);
    }
    UIManager::Instance().PlayGemFX();
    // Must follow the cleared flag: the refresh reads it to show this chest opened and leave it
    // without a claim listener.
    UpdateDailyQuestProcess();
    ShowReward(gem, gems);
}

// ---------------------------------------------------------------- the lists

std::vector<const DailyQuestSO*> QuestPanel::DailyQuestSorter(const std::vector<DailyQuestSO>& quests) {
    std::vector<const DailyQuestSO*> groups[3];
    for (const DailyQuestSO& quest : quests) {
        const Config::DailyQuestConfig record = Record(quest.goalType);
        // Claimed is tested first, because a claimed quest has usually met its goal too. With a
        // goal of 5, an unclaimed loot of 5 gives group 0 and a loot of 3 gives group 1, while a
        // claimed quest goes to group 2.
        const int group = record.IsClaimed ? 2 : record.Loot >= quest.milestone.goal ? 0 : 1;
        groups[group].push_back(&quest);
    }
    std::vector<const DailyQuestSO*> sorted;
    for (auto& group : groups) sorted.insert(sorted.end(), group.begin(), group.end());
    return sorted;
}

std::vector<const AchievementSO*> QuestPanel::AchievementSorter(const std::vector<AchievementSO>& achievements) {
    std::vector<const AchievementSO*> groups[3];
    for (const AchievementSO& achievement : achievements) {
        // An achievement without milestones has nothing to reach or claim, so it gets no card.
        if (achievement.milestones.empty()) continue;
        const int index = Config::GetAchievementClaimedIndex(achievement.goalType);
        const int counter = Config::GetNumberAchievementByType(achievement.goalType);
        // The index is checked against the size before the milestone is fetched, so a finished
        // achievement does not read past its last one. With goals 10 and 50, index 1 and counter
        // 30 is in progress, counter 50 is claimable and index 2 is done.
        const int group = index >= achievement.GetMilestoneSize()                       ? 2
                          : counter >= achievement.GetMilestoneByIndex(index).goal ? 0
                                                                                     : 1;
        groups[group].push_back(&achievement);
    }
    std::vector<const AchievementSO*> sorted;
    for (auto& group : groups) sorted.insert(sorted.end(), group.begin(), group.end());
    return sorted;
}

void QuestPanel::InitDailyQuest() {
    Rebuild(dailyCards_, dailyQuestCard, dailyQuestPanel.Get(),
            DailyQuestSorter(AssetsManager::Instance().dailyQuestList));
}

void QuestPanel::InitAchievement() {
    Rebuild(achievementCards_, achievementCard, achievementPanel.Get(),
            AchievementSorter(AssetsManager::Instance().achievementList));
}

void QuestPanel::ShowReward(const std::string& sprite, int amount) {
    UIManager::Instance().ShowRewardPanel(sprite, fmt::format("{}", amount));
}

// Serves both as the DoneQuest event listener and as a direct call on enable, so the badges are
// right on opening even if no event has come yet.
void QuestPanel::DoneQuest() {
    const bool daily = Config::CAN_CLAIM_REWARD_DAILY_QUEST, achievement = Config::CAN_CLAIM_REWARD_ACHIEVEMENT;
    Show(notifyDailyQuest, daily);
    Show(notifyDailyQuest2, daily);
    Show(notifyAchievement, achievement);
    Show(notifyAchievement2, achievement);
}

ENG_REGISTER_COMPONENT(QuestPanel, &QuestPanel::Reflect);

} // namespace game
