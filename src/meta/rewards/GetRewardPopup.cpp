#include "meta/rewards/GetRewardPopup.h"

#include <fmt/format.h>

#include "core/audio/AudioManager.h"
#include "core/data/GameConst.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIAnimation.h"

namespace game {

void GetRewardPopup::Reflect(eng::Fields<GetRewardPopup>& f) {
    ReflectPanel(f);
    f("image", &GetRewardPopup::image);
    f("light", &GetRewardPopup::light);
    f("lightItems", &GetRewardPopup::lightItems);
    f("closePanel", &GetRewardPopup::closePanel);
    f("itemPanel", &GetRewardPopup::itemPanel);
    f("chestPanel", &GetRewardPopup::chestPanel);
    f("itemsPanel", &GetRewardPopup::itemsPanel);
    f("skeletonPanel", &GetRewardPopup::skeletonPanel);
    f("chestPanelDummy", &GetRewardPopup::chestPanelDummy);
    f("specialOfferPanel", &GetRewardPopup::specialOfferPanel);
    f("cFrame", &GetRewardPopup::cFrame);
    f("bFrame", &GetRewardPopup::bFrame);
    f("aFrame", &GetRewardPopup::aFrame);
    f("sFrame", &GetRewardPopup::sFrame);
    f("amountText", &GetRewardPopup::amountText);
    f("fillAmountDuration", &GetRewardPopup::fillAmountDuration);
    f("items", &GetRewardPopup::items);
}

void GetRewardPopup::OnEnable() {
    AudioManager::Instance().PlaySound2D("Congrats", 1);
    for (auto* view : {&itemPanel, &chestPanel, &itemsPanel, &skeletonPanel, &chestPanelDummy, &specialOfferPanel})
        if (eng::GameObject* go = view->Get()) go->SetActive(false);
}

std::string GetRewardPopup::GetRaritySpriteByTier(int tier) const {
    switch (static_cast<Tier>(tier)) {
    case Tier::S: return sFrame;
    case Tier::A: return aFrame;
    case Tier::B: return bFrame;
    case Tier::C: return cFrame;
    }
    return {};
}

eng::Task<void> GetRewardPopup::Wait(float seconds) {
    // Whole milliseconds of game time.
    co_await eng::WaitForSeconds(static_cast<int>(seconds * 1000) / 1000.0);
}

void GetRewardPopup::FillLight(eng::Image* target, float duration) {
    if (!target) return;
    target->fillAmount = 0;
    eng::Handle<eng::Image> handle(target);
    eng::Tween::Float(0, 1, duration, [handle](float v) {
        if (eng::Image* img = handle.Get()) img->fillAmount = v;
    }).SetTarget(target);
}

void GetRewardPopup::ArmClose() {
    if (eng::Button* close = closePanel.Get()) {
        close->onClick.RemoveAllListeners();
        close->onClick.AddListener([this] { HidePopup(); }, this);
    }
}

eng::Task<void> GetRewardPopup::SetupImage(std::string sprite, std::string amount) {
    eng::GameObject* panel = itemPanel.Get();
    if (panel) panel->SetActive(true);
    if (eng::Button* close = closePanel.Get()) close->onClick.RemoveAllListeners();
    const float half = fillAmountDuration * 0.5f;
    co_await Wait(half);
    FillLight(light.Get(), fillAmountDuration);
    if (eng::Image* icon = image.Get()) {
        icon->sprite = sprite;
        icon->SetNativeSize();
    }
    if (eng::Text* text = amountText.Get()) text->text = amount;
    if ((panel = itemPanel.Get())) {
        panel->SetActive(true);
        panel->transform().SetLocalScale({0, 0, 0});
        eng::Tween::Scale(panel->transform(), 1.0f, half).SetTarget(panel);
    }
    ArmClose();
}

eng::Task<void> GetRewardPopup::SetupItems(std::vector<RewardSprite> rewards) {
    if (eng::Button* close = closePanel.Get()) close->onClick.RemoveAllListeners();
    if (eng::GameObject* panel = itemsPanel.Get()) panel->SetActive(true);
    for (auto& slot : items)
        if (eng::GameObject* go = slot.Get()) go->SetActive(false);
    FillLight(lightItems.Get(), fillAmountDuration);
    if (rewards.size() > items.size())
        eng::Log::Error("GetRewardPopup: {} rewards for {} slots; the rest are not shown", rewards.size(),
                        items.size());
    for (size_t i = 0; i < rewards.size() && i < items.size(); ++i) {
        eng::GameObject* slot = items[i].Get();
        if (!slot) continue;
        eng::Transform& t = slot->transform();
        if (t.childCount() > 0)
            if (auto* icon = t.GetChild(0)->gameObject().GetComponent<eng::Image>()) {
                icon->sprite = rewards[i].sprite;
                icon->SetNativeSize();
            }
        if (t.childCount() > 1)
            if (auto* text = t.GetChild(1)->gameObject().GetComponent<eng::Text>())
                text->text = fmt::format("{}", rewards[i].amount);
        auto* anim = slot->GetComponent<UIAnimation>();
        if (anim) anim->SetDelay(fillAmountDuration * 0.5f + 0.1f * static_cast<float>(i));
        slot->SetActive(true);
        if (anim) anim->StartTask(anim->Enable());
    }
    co_await eng::NextFrame();
    ArmClose();
}

void GetRewardPopup::HidePopup() { gameObject().SetActive(false); }

ENG_REGISTER_COMPONENT(GetRewardPopup, &GetRewardPopup::Reflect);

} // namespace game
