#pragma once
// The quest screen: two tabs of cards, the daily quests (reset every day by the profile) and the
// achievements (milestones over the whole profile), each sorted claimable first, then in progress, then
// done. Above the daily list the point bar with its 20-, 40- and 60-point chests, each paying gems once a
// day. The first quest screen that wakes stays the one the profile's point setter refreshes.
#include <string>
#include <vector>

#include "core/data/AchievementSO.h"
#include "core/data/DailyQuestSO.h"
#include "core/events/EventDispatcher.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "ui/framework/BasePanel.h"

namespace eng {
class Button;
class Slider;
} // namespace eng

namespace game {

class AchievementCard;
class DailyQuestCard;

class QuestPanel : public BasePanel {
    ENG_COMPONENT(QuestPanel)
public:
    enum class CurrentState { achievement = 0, dailyQuest = 1 };

    // ---- editor data
    eng::Handle<eng::Button> closeBtn, dailyQuestBtn, achievementBtn;
    eng::Button* BackKeyButton() const override { return closeBtn.Get(); }
    eng::Handle<eng::Button> chest20, chest40, chest60;
    eng::Handle<eng::GameObject> light20, light40, light60;
    eng::PrefabRef achievementCard, dailyQuestCard; // card prefabs
    eng::Handle<eng::GameObject> dailyQuestPanel, achievementPanel;
    eng::Handle<eng::GameObject> dailyQuestProcessPanel;
    eng::Handle<eng::GameObject> notifyDailyQuest, notifyDailyQuest2, notifyAchievement, notifyAchievement2;
    eng::Handle<eng::Slider> dailyQuestProcess;
    std::string closedChest, openedChest, gem;

    // The quest screen while it exists.
    static inline QuestPanel* Instance = nullptr;

    static void Reflect(eng::Fields<QuestPanel>& f);

    CurrentState currentState() const { return currentState_; }
    // Shows the point bar exactly on the daily tab.
    void SetCurrentState(CurrentState state);

    // The point bar and its three chests.
    void UpdateDailyQuestProcess();
    void InitDailyQuest();
    void InitAchievement();
    // Claimable first, then in progress, then claimed or completed; each asset once, in list order within
    // a group.
    static std::vector<const DailyQuestSO*> DailyQuestSorter(const std::vector<DailyQuestSO>& quests);
    static std::vector<const AchievementSO*> AchievementSorter(const std::vector<AchievementSO>& achievements);
    void ShowReward(const std::string& sprite, int amount);
    // The point chests' claims.
    void Get20();
    void Get40();
    void Get60();
    // The badges follow the profile's flags.
    void DoneQuest();

    // The cards of the two lists, in shown order.
    const std::vector<eng::Handle<DailyQuestCard>>& dailyCards() const { return dailyCards_; }
    const std::vector<eng::Handle<AchievementCard>>& achievementCards() const { return achievementCards_; }
    // Whether a chest (0..2) is armed: its claim bound, shaking and lit.
    bool ChestArmed(int chest) const;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct Chest {
        eng::Handle<eng::Button>* button;
        eng::Handle<eng::GameObject>* light;
        int points;
        eng::Tween shake;
        bool armed = false;
    };
    void ResetChest(Chest& chest);
    void GetChest(int index);
    eng::Routine PointTutorial();

    CurrentState currentState_ = CurrentState::dailyQuest;
    std::vector<eng::Handle<DailyQuestCard>> dailyCards_;
    std::vector<eng::Handle<AchievementCard>> achievementCards_;
    EventCallback doneQuestListener_;
    bool listening_ = false;
    bool started_ = false;
    Chest chests_[3] = {{&chest20, &light20, 20, {}}, {&chest40, &light40, 40, {}}, {&chest60, &light60, 60, {}}};
};

} // namespace game
