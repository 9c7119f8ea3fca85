#pragma once
// The subscriber's daily popup: closing it pays the day's 50 gems.
#include "engine/core/Reflection.h"
#include "ui/framework/BasePanel.h"

namespace eng {
class Button;
} // namespace eng

namespace game {

class GetGemSubscriptionPopup : public BasePanel {
    ENG_COMPONENT(GetGemSubscriptionPopup)
public:
    eng::Handle<eng::Button> closeBtn;
    static constexpr int kGemsPerDay = 50;

    static void Reflect(eng::Fields<GetGemSubscriptionPopup>& f);
    void Awake() override;
    void Claim();
};

} // namespace game
