// The UI root's wrappers of the meta-game screens of the menu and the daily login reward's trigger.
#include "core/profile/Config.h"
#include "core/profile/DateTimeText.h"
#include "meta/daily/DailyRewardPanel.h"
#include "meta/daily/GiftPanel.h"
#include "meta/daily/LuckySpinPanel.h"
#include "meta/daily/RatePanel.h"
#include "meta/rewards/QuestPanel.h"
#include "ui/framework/UIManager.h"

namespace game {

void UIManager::ShowQuestPanel(bool _playAnim) { ShowPanelOf(typeid(QuestPanel), _playAnim); }
void UIManager::HideQuestPanel(bool _playAnim) { HidePanelOf(typeid(QuestPanel), _playAnim); }
void UIManager::ShowDailyPanel(bool _playAnim) { ShowPopupOf(typeid(DailyRewardPanel), _playAnim); }
void UIManager::HideDailyPanel(bool _playAnim) { HidePopupOf(typeid(DailyRewardPanel), _playAnim); }
void UIManager::ShowGiftPanel(bool _playAnim) { ShowPanelOf(typeid(GiftPanel), _playAnim); }
void UIManager::HideGiftPanel(bool _playAnim) { HidePanelOf(typeid(GiftPanel), _playAnim); }
void UIManager::ShowLuckySpinPanel(bool _playAnim) { ShowPanelOf(typeid(LuckySpinPanel), _playAnim); }
void UIManager::HideLuckySpinPanel(bool _playAnim) { HidePanelOf(typeid(LuckySpinPanel), _playAnim); }
void UIManager::ShowRatePanel(bool _playAnim) { ShowPopupOf(typeid(RatePanel), _playAnim); }

void UIManager::ShowDailyRewardWhenDue() {
    // Once a day, from the fifth normal level on.
    const bool due = DateTimeText::LocalDate(Config::GetDateTimeNow()) >
                     DateTimeText::LocalDate(Config::DAILY_REWARD_TIME.Get());
    // On the way back to the level select after a level its tutorial pointer may come on, and its overlay would
    // cover the popup: the reward waits for the next visit of the menu (the menu's daily button shows its dot).
    if (Config::ContinueLevel) return;
    if (due && Config::LEVEL_NORMAL_UNLOCKED > 3 && !Config::LOTTERY_OPENED && popupMap.Find(typeid(DailyRewardPanel)))
        ShowPopupOf(typeid(DailyRewardPanel), true);
}

} // namespace game
