#pragma once
// The offer after the hero's first death in a level: revive by watching a rewarded ad, or skip, which
// leads on to the lose screen. Skip stays hidden and untouchable for the first two seconds.
//
// A revive result that arrives outside a level, or after the popup is gone, does nothing.
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "services/ads/AdsManager.h"
#include "ui/framework/BasePanel.h"

namespace eng {
class Button;
} // namespace eng

namespace game {

class RevivePopup : public BasePanel {
    ENG_COMPONENT(RevivePopup)
public:
    // Seconds (game time) before skip can be used, and of its growing in.
    static constexpr float kSkipLock = 2.0f;
    static constexpr float kSkipGrow = 1.0f;

    eng::Handle<eng::Button> reviveBtn, skipBtn;

    static void Reflect(eng::Fields<RevivePopup>& f);

    void ReviveCallback(AdsManager::ADS_CALLBACK_STATE state);
    void SkipRevive();

    void OnEnable() override;

private:
    eng::Routine UnlockSkip();
    void AskRevive();

    bool boundOnce_ = false;
};

} // namespace game
