#pragma once
// One daily quest on the quest screen: its progress, or its claim (plain, or doubled gold after a
// rewarded ad), or its done view. A claim is checked against the profile when it is granted, so an ad
// result that comes after the quest was claimed grants nothing.
#include <string>

#include "core/data/DailyQuestSO.h"
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace eng {
class Button;
class Image;
class Slider;
class Text;
} // namespace eng

namespace game {

class DailyQuestCard : public eng::Component {
    ENG_COMPONENT(DailyQuestCard)
public:
    // ---- editor data
    eng::Handle<eng::Image> avatar;
    eng::Handle<eng::Text> nameText, descriptionText, processText, rewardAmountText, completeText, pointText;
    eng::Handle<eng::Button> claimBtn, x2Btn;
    eng::Handle<eng::Slider> processSlider;
    eng::Handle<eng::GameObject> claimPanel, processPanel, rewardPanel, completePanel;
    std::string gold; // icon of the reward popup

    const DailyQuestSO* dailyQuestInfo = nullptr;

    static void Reflect(eng::Fields<DailyQuestCard>& f);

    void Setup(const DailyQuestSO& quest);
    // turn 1: the plain claim; 2: after a rewarded ad (gold doubled, points once).
    void GetReward(int turn);
};

} // namespace game
