#pragma once
// The star bar and the three milestone boxes (6, 15 and 30 stars) of the map and difficulty the level
// select shows. A reached box that is not yet claimed shakes and glows; pressing it pays its rewards once,
// shows them in the reward popup's item row and leaves the box opened. Claims live in the profile.
#include <array>
#include <string>
#include <vector>

#include "core/data/RewardSprite.h"
#include "core/data/StarQuestSO.h"
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/tween/Tween.h"

namespace eng {
class Button;
class Image;
class Slider;
class Text;
} // namespace eng

namespace game {

class StarMapQuest : public eng::Component {
    ENG_COMPONENT(StarMapQuest)
public:
    static constexpr int MILESTONE_1 = 6;
    static constexpr int MILESTONE_2 = 15;
    static constexpr int MILESTONE_3 = 30;

    // ---- editor data
    eng::Handle<eng::Slider> starQuestProgress;
    eng::Handle<eng::Button> milestone_1, milestone_2, milestone_3;
    eng::Handle<eng::GameObject> light_1, light_2, light_3;
    std::string box, unBoxed;
    std::string gem, gold, silverKey, luckyKey;
    eng::Handle<eng::Text> currentStar;

    // ---- what is shown
    int map = 0;
    int difficulty = 0;
    const StarQuestSO* starQuest = nullptr;

    static void Reflect(eng::Fields<StarMapQuest>& f);

    // Shows the milestones of a map in a difficulty; every box of the map shown before is reset first.
    void Load(int _map, int _difficulty);
    // The claim of a reached box: 6, 15 or 30.
    void GetMilestone(int _milestone);

    // The icon of a reward type; empty for a type star milestones do not pay.
    std::string GetSpriteByType(ItemTypeShop type) const;
    // Pays a reward of n of a type; false (nothing paid) for a type star milestones do not pay.
    static bool GetRewardByType(ItemTypeShop type, int n);

    // Whether the box of a milestone (0..2) is shaking with its claim armed.
    bool Armed(int box) const;

private:
    struct Box {
        eng::Handle<eng::Button>* button;
        eng::Handle<eng::GameObject>* light;
        eng::Tween tweener;
        bool armed = false;
    };
    void Reset(Box& b);
    void Settle(Box& b);
    std::array<Box, 3> boxes_{
        {{&milestone_1, &light_1, {}}, {&milestone_2, &light_2, {}}, {&milestone_3, &light_3, {}}}};
};

} // namespace game
