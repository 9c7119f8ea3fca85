/*
 * Runs a star prompt whose chosen rating lives in `rate`, shared by the star taps and the submit
 * handler. Enabling the panel starts ShowPopup, which clears the stars, preselects a rating
 * through TouchSetStar just as a tap would, and then waits before it reveals btnLater. Submitting
 * records `rate` and closes the panel, while btnLater and btnDimmed just close it.
 */
#include "meta/daily/RatePanel.h"

#include "core/profile/Config.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/sdk/StoreReview.h"
#include "engine/tween/Tween.h"
#include "meta/ScreenBits.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/framework/ButtonBinding.h"
#include "ui/framework/UIManager.h"

namespace game {

void RatePanel::Reflect(eng::Fields<RatePanel>& f) {
    ReflectPanel(f);
    f("btnSubmit", &RatePanel::btnSubmit);
    f("btnLater", &RatePanel::btnLater);
    f("btnDimmed", &RatePanel::btnDimmed);
    f("starsGroup", &RatePanel::starsGroup);
    f("starStatus", &RatePanel::starStatus);
}

// Takes a 0-based index, while ratings count from 1. Null means no group, an index out of range or
// a child without a button, so callers test the result.
eng::Button* RatePanel::Star(int index) const {
    eng::GameObject* group = starsGroup.Get();
    if (!group || index < 0 || index >= group->transform().childCount()) return nullptr;
    return group->transform().GetChild(index)->gameObject().GetComponent<eng::Button>();
}

// Judged by comparing the sprite with the lit one, so it reports false when the layout lists fewer
// than two sprites.
bool RatePanel::StarLit(int star) const {
    eng::Button* b = Star(star);
    eng::Image* image = b ? b->image() : nullptr;
    return image && starStatus.size() > 1 && image->sprite == starStatus[1];
}

void RatePanel::Awake() {
    BasePanel::Awake();
    BindButton(btnSubmit, this, [this] { TouchRateNow(); });
    BindButton(btnLater, this, [this] { TouchLater(); });
    // This one works during the first two seconds too, while btnLater is still hidden.
    BindButton(btnDimmed, this, [this] { TouchLater(); });
    for (int i = 1; i <= kStars; ++i)
        if (eng::Button* star = Star(i - 1)) star->onClick.AddListener([this, i] { TouchSetStar(i); }, this);
}

void RatePanel::OnDestroy() {
    if (eng::Button* b = btnSubmit.Get()) b->onClick.RemoveAllListeners();
}

// Every showing opens the same way; hiding the prompt stops the wait, and the game stays unrated.
void RatePanel::OnEnable() { StartCoroutine(ShowPopup()); }

eng::Routine RatePanel::ShowPopup() {
    ResetPopup();
    ShowButton(btnLater, false);
    SetInteractable(btnSubmit, false);
    TouchSetStar(kStars);
    co_await eng::WaitForSeconds(kLaterDelay);
    ShowButton(btnLater, true);
    Config::RATE = true;
}

// Changes sprites alone; `rate` and the buttons keep their state. The unlit sprite is enough for
// it to work.
void RatePanel::ResetPopup() {
    if (starStatus.empty()) return;
    for (int i = 0; i < kStars; ++i)
        if (eng::Button* star = Star(i))
            if (eng::Image* image = star->image()) image->sprite = starStatus[0];
}

void RatePanel::TouchSetStar(int _rate) {
    // Any choice enables submit, including the preselection made by ShowPopup.
    SetInteractable(btnSubmit, true);
    // Out-of-range values are pulled in: 0 becomes 1 and 9 becomes 5. The rating is stored before
    // the sprite check below, so it counts even when no star can be lit.
    rate = std::clamp(_rate, 1, kStars);
    ResetPopup();
    if (starStatus.size() < 2) return;
    // A punch still running ends (upright) before the new ones start.
    eng::Tween::KillTarget(this, true);
    // A rating of 3 lights children 0, 1 and 2; ResetPopup has already put out the rest.
    for (int i = 0; i < rate; ++i) {
        eng::Button* star = Star(i);
        if (!star) continue;
        if (eng::Image* image = star->image()) image->sprite = starStatus[1];
        eng::Transform& t = star->transform();
        eng::Tween::PunchRotation(t, {0, 0, eng::Random::Range(-15.0f, 15.0f)}, 1, 5, 1)
            .SetTarget(this)
            .OnComplete([&t] { t.SetLocalEulerAngles({0, 0, 0}); });
    }
}

void RatePanel::TouchRateNow() {
    Config::RATE = true;
    // Without an analytics manager the rating goes unlogged, but the review and the closing still
    // follow.
    if (AnalyticsManager* analytics = AnalyticsManager::TryInstance()) analytics->LogRateStar(rate);
    if (rate >= kStars) RequestReview();
    HidePanel();
}

void RatePanel::TouchLater() { HidePanel(); }

// Works in two steps: the store first answers with a ticket, which then launches the review. The
// callback captures the review service and not the panel, so it does not depend on the prompt that
// TouchRateNow hides right after this call.
void RatePanel::RequestReview() {
    eng::sdk::StoreReview& review = eng::Engine::Get().GetService<eng::sdk::StoreReviewService>().review();
    review.RequestReview([&review](const std::string& ticket, const std::string& error) {
        // A refused request ends the review quietly.
        if (!error.empty()) return;
        review.LaunchReviewFlow(ticket, nullptr);
    });
}

ENG_REGISTER_COMPONENT(RatePanel, &RatePanel::Reflect);

} // namespace game
