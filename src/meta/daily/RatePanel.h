#pragma once
// The rating prompt: one to five stars, five preselected. Submitting logs the rating and marks the game
// rated; five stars also opens the store's review. Staying on the prompt for two seconds marks the game
// rated too, so it is not offered again.
#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "ui/framework/BasePanel.h"

namespace eng {
class Button;
} // namespace eng

namespace game {

class RatePanel : public BasePanel {
    ENG_COMPONENT(RatePanel)
public:
    static constexpr int kStars = 5;
    static constexpr float kLaterDelay = 2; // seconds of game time before "later" shows

    // ---- editor data
    eng::Handle<eng::Button> btnSubmit, btnLater, btnDimmed;
    eng::Handle<eng::GameObject> starsGroup; // five star buttons, one star to five
    std::vector<std::string> starStatus;     // unlit, lit

    int rate = kStars;

    static void Reflect(eng::Fields<RatePanel>& f);

    void ResetPopup();
    void TouchSetStar(int rate);
    void TouchRateNow();
    void TouchLater();
    void RequestReview();
    // Whether star i (0-based) is lit.
    bool StarLit(int star) const;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    eng::Routine ShowPopup();
    eng::Button* Star(int index) const;
};

} // namespace game
