#pragma once
// The main screen of the menu scene: the play button that leads into a level, the buttons of the
// meta-game screens, the notification dots of the shop, the quests and the free shop, and the tutorial
// pointer of the first levels. It lives under the UI root for the whole run.
//
// Play opens the level select once three normal levels are cleared; before that it starts the next level
// directly, at no energy cost.
#include <vector>

#include "core/events/EventDispatcher.h"
#include "engine/core/Reflection.h"
#include "ui/framework/BasePanel.h"

namespace eng {
class Button;
} // namespace eng

namespace game {

class MainMenuPanel : public BasePanel {
    ENG_COMPONENT(MainMenuPanel)
public:
    // ---- editor data
    eng::Handle<eng::Button> playBtn, characterBtn, giftBtn, shopBtn, freeShopBtn, luckySpinBtn, questBtn,
        specialOfferBtn;
    eng::Handle<eng::GameObject> shopNotify, achievementNotify, freeShopNotify;

    static void Reflect(eng::Fields<MainMenuPanel>& f);

    // Opens the level select, or starts the next level while the first levels are played.
    void Play();
    void UpdateKey();
    void DoneQuest();
    void ClaimFreeShop();
    void StartGameTutorial();
    // No special offer is on show before the offers exist: the button stays hidden.
    void RandomSpecialOffer();

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Listen(EventID id, void (MainMenuPanel::*method)());

    std::vector<std::pair<EventID, EventCallback>> listeners_;
};

} // namespace game
