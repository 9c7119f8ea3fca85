#pragma once
// The main screen of the menu scene: the play button that leads into a level, the buttons of the
// meta-game screens, the notification dots of the shop, the quests and the free shop, and the tutorial
// pointer of the first levels, and a hero dressed at random at each show. It lives under the UI root for the
// whole run.
//
// Play opens the level select once three normal levels are cleared; before that it starts the next level
// directly, at no energy cost.
#include <vector>

#include "core/events/EventDispatcher.h"
#include "engine/core/Reflection.h"
#include "ui/framework/BasePanel.h"

namespace eng {
class Button;
class SkeletonGraphic;
} // namespace eng

namespace game {

struct SpecialOfferSO;

class MainMenuPanel : public BasePanel {
    ENG_COMPONENT(MainMenuPanel)
public:
    // ---- editor data
    eng::Handle<eng::Button> playBtn, characterBtn, giftBtn, shopBtn, freeShopBtn, luckySpinBtn, questBtn,
        specialOfferBtn;
    eng::Handle<eng::GameObject> shopNotify, achievementNotify, freeShopNotify;
    // The daily login reward's button, and the dots of a reward due, a gift frame still closed and a free
    // spin ready.
    eng::Handle<eng::Button> dailyBtn;
    eng::Handle<eng::GameObject> dailyNotify, giftNotify, luckySpinNotify;
    // The decorative hero, with its skin composer on the same object or below it; may be absent.
    eng::Handle<eng::SkeletonGraphic> model;
    // The animated face of the special-offer button, for offers that have an animation; may be absent.
    eng::Handle<eng::SkeletonGraphic> specialOfferModel;
    // The offer the special-offer button opens; none while no offer is on show.
    const SpecialOfferSO* currentSpecialOffer = nullptr;

    static void Reflect(eng::Fields<MainMenuPanel>& f);

    // Opens the level select, or starts the next level while the first levels are played.
    void Play();
    void UpdateKey();
    void DoneQuest();
    void ClaimFreeShop();
    void StartGameTutorial();
    void UpdateDailyBadges();
    // Dresses the special-offer button for one offer on show, picked at random (hero offers first, else the
    // default ones); hides it when none is on show.
    void RandomSpecialOffer();
    // Shows one of the heroes in one of its skins and gun stages.
    void DressModel(int hero, int skin, int gunSkin);

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Listen(EventID id, void (MainMenuPanel::*method)());

    std::vector<std::pair<EventID, EventCallback>> listeners_;
};

} // namespace game
