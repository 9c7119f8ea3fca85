// The overlays of the UI root: the notice toast, the tutorial pointer, the level banners, the revive
// countdown and the reward bursts.
#include "ui/framework/UIManager.h"

#include <algorithm>

#include "core/audio/AudioManager.h"
#include "core/profile/Config.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticle.h"
#include "engine/ui/UiTween.h"

namespace game {

namespace {
constexpr const char* kNoticeTweenId = "NOTICE";
// How long each banner stays up, in seconds of unscaled time.
constexpr float kBannerTime = 2.7f;
constexpr float kBanner2Time = 3.0f;
constexpr float kMissionSuccessTime = 3.0f;
// When the three confetti bursts of the mission-success banner go off.
constexpr float kConfettiTimes[] = {0.8f, 1.0f, 1.2f};
} // namespace

void UIManager::AfterUnscaled(float delay, std::function<void()> fn) {
    eng::Tween::DelayedCall(delay, std::move(fn), true).SetTarget(this);
}

// ---------------------------------------------------------------- notice

void UIManager::SetNotice(const std::string& _content) {
    eng::Log::Info("Notice: {}", _content);
    StartCoroutine(SetNoticeRoutine(_content));
}

eng::Routine UIManager::SetNoticeRoutine(std::string _content) {
    eng::GameObject* toast = notice.Get();
    if (!toast) co_return;
    toast->SetActive(true);
    eng::CanvasGroup* group = toast->GetComponent<eng::CanvasGroup>();
    if (group) group->alpha = 0;
    if (eng::Text* text = toast->GetComponentInChildren<eng::Text>(true)) text->text = _content;
    // The toast fits the new text before it shows.
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(toast->GetComponent<eng::RectTransform>());
    if (group) group->alpha = 1;
    eng::TweenAnimation::RestartById(kNoticeTweenId);
    co_await eng::NextFrame();
}

// ---------------------------------------------------------------- tutorial pointer

void UIManager::SetTutorial(eng::GameObject* _btnToClick) {
    if (!_btnToClick || !_btnToClick->activeInHierarchy()) return;
    eng::GameObject* overlay = tutorial.Get();
    eng::GameObject* unmask = unmaskTutorial.Get();
    if (!overlay || !unmask) {
        eng::Log::Warning("UIManager: no tutorial overlay; nothing to point at \"{}\" with", _btnToClick->name());
        return;
    }
    if (eng::GameObject* ring = ringTutorial.Get()) ring->SetActive(false);
    overlay->SetActive(true);
    eng::Image* window = unmask->GetComponent<eng::Image>();
    if (eng::Image* targetImage = _btnToClick->GetComponent<eng::Image>(); targetImage && window)
        window->sprite = targetImage->sprite;
    eng::RectTransform* windowRect = unmask->GetComponent<eng::RectTransform>();
    if (windowRect) windowRect->SetSizeDelta({0, 0});
    if (eng::GameObject* pointer = pointerTutorial.Get()) pointer->SetActive(false);

    // Only the latest call opens the window: an older call's step finds a newer number and does nothing.
    const uint64_t call = ++tutorialCall_;
    eng::Handle<eng::GameObject> target(_btnToClick);
    tutorialTarget_ = target;
    tutorialAside_ = false;
    AfterUnscaled(kTutorialDelay, [this, call, target] { TutorialStep(call, target); });
}

void UIManager::TutorialStep(uint64_t call, eng::Handle<eng::GameObject> target) {
    if (call != tutorialCall_) return;
    eng::GameObject* overlay = tutorial.Get();
    eng::GameObject* unmask = unmaskTutorial.Get();
    if (!overlay || !unmask) return;
    eng::GameObject* button = target.Get();
    if (!button || !button->activeInHierarchy()) {
        overlay->SetActive(false);
        return;
    }
    eng::RectTransform* targetRect = button->GetComponent<eng::RectTransform>();
    const eng::Vector3 where = targetRect ? targetRect->position() : button->transform().position();
    eng::Handle<eng::GameObject> ring(ringTutorial.Get());
    eng::Tween::Move(unmask->transform(), where, kTutorialMove).SetUpdate(true).OnComplete([ring] {
        if (eng::GameObject* r = ring.Get()) r->SetActive(true);
    });
    if (eng::RectTransform* windowRect = unmask->GetComponent<eng::RectTransform>(); windowRect && targetRect)
        eng::UiTween::SizeDelta(*windowRect, targetRect->size(), kTutorialMove).SetUpdate(true);
    if (eng::GameObject* pointer = pointerTutorial.Get()) pointer->SetActive(true);
    if (eng::GameObject* holder = pointerHolder.Get()) {
        if (auto* holderRect = holder->GetComponent<eng::RectTransform>()) holderRect->SetPosition(where);
        else holder->transform().SetPosition(where);
    }
}

void UIManager::TurnOffTutorial() {
    if (eng::GameObject* overlay = tutorial.Get()) overlay->SetActive(false);
    tutorialAside_ = false;
}

// The overlay lets only its target through, and no tutorial points into a popup: a popup opened over the
// pointer (the login reward over the menu's first hint) would take no touch and hide the target. The pointer
// waits under it and points again, from the start, once no popup is left.
void UIManager::KeepTutorialClearOfPopups() {
    eng::GameObject* overlay = tutorial.Get();
    if (!overlay) return;
    if (overlay->activeSelf() && ShownPopup()) {
        overlay->SetActive(false);
        ++tutorialCall_; // a delayed opening of the window waits for the pointer's return
        tutorialAside_ = true;
        return;
    }
    if (tutorialAside_ && !ShownPopup()) {
        tutorialAside_ = false;
        SetTutorial(tutorialTarget_.Get());
    }
}

// ---------------------------------------------------------------- banners

void UIManager::PlayBanner(eng::Handle<eng::GameObject>& object, const char* animation, float offAfter) {
    eng::Log::Info("Banner: {}", animation);
    eng::GameObject* shown = object.Get();
    if (!shown) return;
    shown->SetActive(true);
    auto* graphic = shown->GetComponent<eng::SkeletonGraphic>();
    if (graphic && graphic->state()) graphic->state()->SetAnimation(0, animation, false);
    else eng::Log::Warning("UIManager: the banner \"{}\" has no skeleton to play \"{}\" on", shown->name(), animation);
    // The skeletons draw no lettering: a banner's caption is its child named after the animation.
    for (eng::Transform* child : shown->transform().children())
        child->gameObject().SetActive(child->gameObject().name() == animation);
    // An earlier banner's timer on the same object still switches it off.
    eng::Handle<eng::GameObject> off(shown);
    AfterUnscaled(offAfter, [off] {
        if (eng::GameObject* o = off.Get()) o->SetActive(false);
    });
}

void UIManager::PlayBossFight() { PlayBanner(banner, "bossfight", kBannerTime); }
void UIManager::PlayMissionStart() { PlayBanner(banner, "mission-start", kBannerTime); }
void UIManager::PlayKillAll() { PlayBanner(banner2, "kill all enermies", kBanner2Time); }
void UIManager::PlayRun() { PlayBanner(banner2, "run", kBanner2Time); }

void UIManager::PlayMissionSuccess() {
    eng::Log::Info("Banner: mission success");
    eng::GameObject* shown = missionSuccess.Get();
    if (!shown) return;
    shown->SetActive(true);
    if (auto* tween = shown->GetComponentInChildren<eng::TweenAnimation>(true)) tween->Restart();
    std::vector<eng::UIParticle*> confetti = shown->GetComponentsInChildren<eng::UIParticle>(true);
    Config::Shuffle(confetti);
    const size_t bursts = std::min(confetti.size(), std::size(kConfettiTimes));
    for (size_t i = 0; i < bursts; ++i) {
        eng::Handle<eng::UIParticle> burst(confetti[i]);
        AfterUnscaled(kConfettiTimes[i], [burst] {
            if (eng::UIParticle* p = burst.Get()) p->Play();
        });
    }
    eng::Handle<eng::GameObject> off(shown);
    AfterUnscaled(kMissionSuccessTime, [off] {
        if (eng::GameObject* o = off.Get()) o->SetActive(false);
    });
}

// ---------------------------------------------------------------- revive countdown

void UIManager::StartReviveCountdown() { StartCoroutine(ReviveCountdownRoutine()); }

eng::Routine UIManager::ReviveCountdownRoutine() {
    // Game time: the countdown holds while the game is paused, as the revive itself does.
    for (const char* count : {"3", "2", "1"}) {
        if (eng::Text* text = reviveCountdownTxt.Get()) text->text = count;
        if (eng::GameObject* shown = reviveCountdown.Get()) shown->SetActive(true);
        co_await eng::WaitForSeconds(1);
    }
    if (eng::GameObject* shown = reviveCountdown.Get()) shown->SetActive(false);
}

// ---------------------------------------------------------------- bursts

void UIManager::PlayGemFX() {
    if (eng::UIParticle* burst = gemFX.Get()) burst->Play();
    AudioManager::Instance().PlaySound2D("Reward", 1);
}

void UIManager::PlayCoinFX() {
    if (eng::UIParticle* burst = coinFX.Get()) burst->Play();
    AudioManager::Instance().PlaySound2D("Reward", 1);
}

// ---------------------------------------------------------------- debug

#ifndef NDEBUG
void UIManager::CheatEnergy(int _energy) { Config::ENERGY = _energy; }
void UIManager::CheatGold(int _gold) { Config::GOLD = _gold; }
void UIManager::CheatGem(int _gem) { Config::GEM = _gem; }
#endif

} // namespace game
