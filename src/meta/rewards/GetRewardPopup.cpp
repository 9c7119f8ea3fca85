/*
 * Presents a reward in one of several views: a single item, a row of items, a chest's fragments, a
 * hero skin or a special offer. OnEnable blanks the views, and one of the Setup coroutines then
 * switches its own on. Each of these strips the close button's listeners before its first wait and
 * ends with ArmClose, so the button does nothing during the reveal. The waits are fractions of
 * fillAmountDuration, which also times the light's sweep.
 */
#include "meta/rewards/GetRewardPopup.h"

#include <fmt/format.h>

#include "core/audio/AudioManager.h"
#include "core/data/AssetsManager.h"
#include "core/data/GameConst.h"
#include "core/events/EventDispatcher.h"
#include "core/profile/Config.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneLoader.h"
#include "meta/rewards/FragmentCharacter.h"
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
    f("fragmentTilePrefab", &GetRewardPopup::fragmentTilePrefab);
    f("fragmentPanel", &GetRewardPopup::fragmentPanel);
    f("skinHeroText", &GetRewardPopup::skinHeroText);
    f("offerHeroText", &GetRewardPopup::offerHeroText);
    f("chestImage", &GetRewardPopup::chestImage);
    f("skinHeroImage", &GetRewardPopup::skinHeroImage);
    f("offerHeroImage", &GetRewardPopup::offerHeroImage);
    f("images", &GetRewardPopup::images);
}

// Returns the popup to a blank state each time it is enabled. A view switched on before that
// moment would be hidden again here, so the popup has to be enabled before its view is filled.
void GetRewardPopup::OnEnable() {
    AudioManager::Instance().PlaySound2D("Congrats", 1);
    for (auto* view : {&itemPanel, &chestPanel, &itemsPanel, &skeletonPanel, &chestPanelDummy, &specialOfferPanel})
        if (eng::GameObject* go = view->Get()) go->SetActive(false);
    // An empty list creates no tiles and only clears those of an earlier reward.
    FillFragments({});
}

std::string GetRewardPopup::GetRaritySpriteByTier(int tier) const {
    switch (static_cast<Tier>(tier)) {
    case Tier::S: return sFrame;
    case Tier::A: return aFrame;
    case Tier::B: return bFrame;
    case Tier::C: return cFrame;
    }
    // Reached only when the number matches none of the four tiers; the frame sprite is then empty.
    return {};
}

// The cast drops any part below a millisecond: 0.2505 seconds become 250 and then a wait of 0.25.
// Dividing by 1000.0 keeps the fraction, which an integer division would lose.
eng::Task<void> GetRewardPopup::Wait(float seconds) {
    // Whole milliseconds of game time.
    co_await eng::WaitForSeconds(static_cast<int>(seconds * 1000) / 1000.0);
}

// Starts the sweep from empty to full and returns at once; callers that need to keep pace with it
// use Wait.
void GetRewardPopup::FillLight(eng::Image* target, float duration) {
    if (!target) return;
    target->fillAmount = 0;
    // The tween outlives this call, so it holds a handle and looks the image up at each step; a
    // raw pointer would dangle if the image were destroyed midway.
    eng::Handle<eng::Image> handle(target);
    eng::Tween::Float(0, 1, duration, [handle](float v) {
        if (eng::Image* img = handle.Get()) img->fillAmount = v;
    }).SetTarget(target);
}

// The listeners are removed first, so arming twice still leaves a single HidePopup per press.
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
    // Looked up again because the panel may have been destroyed during the wait, which would leave
    // the earlier pointer stale.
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
    // Slots from an earlier, longer reward would otherwise stay visible behind a shorter one.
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
        // The order of a slot's children is a contract with the prefab: child 0 carries the icon,
        // child 1 the amount. A slot without them is still shown, just not filled.
        if (t.childCount() > 0)
            if (auto* icon = t.GetChild(0)->gameObject().GetComponent<eng::Image>()) {
                icon->sprite = rewards[i].sprite;
                icon->SetNativeSize();
            }
        if (t.childCount() > 1)
            if (auto* text = t.GetChild(1)->gameObject().GetComponent<eng::Text>())
                text->text = fmt::format("{}", rewards[i].amount);
        auto* anim = slot->GetComponent<UIAnimation>();
        // Staggers the slots: with fillAmountDuration 1, the first three start after 0.5, 0.6 and
        // 0.7 seconds. The delay is set before the animation task starts, so that the task can use
        // it.
        if (anim) anim->SetDelay(fillAmountDuration * 0.5f + 0.1f * static_cast<float>(i));
        slot->SetActive(true);
        if (anim) anim->StartTask(anim->Enable());
    }
    // Waits a single frame and not for the staggered slots, so the popup can be closed while they
    // are still appearing.
    co_await eng::NextFrame();
    ArmClose();
}

// Replaces the whole row of tiles, so calling it again never adds to an earlier reward. Without a
// row it does nothing.
void GetRewardPopup::FillFragments(const std::vector<ChestPackFragmentCharacter>& frags) {
    eng::GameObject* row = fragmentPanel.Get();
    if (!row) return;
    // An earlier reward's tiles go (at the end of the frame; hidden at once).
    const std::vector<eng::Transform*> earlier = row->transform().children();
    // Walks a copy of the child list, so that removing tiles cannot disturb the loop.
    for (eng::Transform* child : earlier) {
        child->gameObject().SetActive(false);
        eng::Engine::Get().Destroy(&child->gameObject());
    }
    for (const ChestPackFragmentCharacter& frag : frags) {
        const ScriptableCharacter* hero = AssetsManager::Instance().GetCharacterByID(frag.id);
        if (!hero) {
            eng::Log::Error("GetRewardPopup: no hero {} for a fragment tile", frag.id);
            // Only this tile is left out; the remaining fragments are still shown.
            continue;
        }
        eng::GameObject* tile = eng::SceneLoader::Instantiate(fragmentTilePrefab, &row->transform());
        if (!tile) continue;
        if (auto* f = tile->GetComponent<FragmentCharacter>())
            f->Setup(GetRaritySpriteByTier(static_cast<int>(hero->tier)), frag.amount, *hero);
    }
}

// The tiles appear halfway through the light's sweep, and the close button is armed right after
// them, while the light is still filling.
eng::Task<void> GetRewardPopup::SetupOpenChest(std::vector<ChestPackFragmentCharacter> frags, ChestType type) {
    if (eng::GameObject* panel = chestPanel.Get()) panel->SetActive(true);
    if (eng::Image* chest = chestImage.Get()) {
        const ChestInfoSO* info = AssetsManager::Instance().GetChestInfoByType(type);
        // For a type without chest info the picture is hidden, so it does not show the chest of an
        // earlier reward.
        chest->gameObject().SetActive(info != nullptr);
        if (info) chest->sprite = info->sprite;
    }
    if (eng::Button* close = closePanel.Get()) close->onClick.RemoveAllListeners();
    FillLight(light.Get(), fillAmountDuration);
    co_await Wait(fillAmountDuration * 0.5f);
    FillFragments(frags);
    ArmClose();
}

// Splits the reveal into two halves: the skin view appears after the first, and the close button
// is armed after the second, about when the light is full.
eng::Task<void> GetRewardPopup::SetupMixAndMatchPanel(int id, int skin) {
    if (eng::Button* close = closePanel.Get()) close->onClick.RemoveAllListeners();
    ShowPanelWithAnim();
    FillLight(light.Get(), fillAmountDuration);
    co_await Wait(fillAmountDuration * 0.5f);
    if (eng::GameObject* panel = skeletonPanel.Get()) panel->SetActive(true);
    const ScriptableCharacter* hero = AssetsManager::Instance().GetCharacterByID(id);
    // Skins are counted from 0 but shown from 1, so skin 0 reads "skin 1".
    if (eng::Text* text = skinHeroText.Get(); text && hero)
        text->text = fmt::format("{} - skin {}", hero->characterName, skin + 1);
    ShowPortrait(skinHeroImage, hero);
    co_await Wait(fillAmountDuration * 0.5f);
    ArmClose();
}

// The empty offer view comes first and its contents after half the sweep. The vectors are held by
// value, because they are read only after that wait.
eng::Task<void> GetRewardPopup::SetupSpecialOffer(std::vector<RewardSprite> rewards, int character, int skin,
                                                  std::vector<ChestPackFragmentCharacter> frags) {
    if (eng::Button* close = closePanel.Get()) close->onClick.RemoveAllListeners();
    ShowPanelWithAnim();
    FillLight(light.Get(), fillAmountDuration);
    if (eng::GameObject* panel = specialOfferPanel.Get()) panel->SetActive(true);
    // Clears the icons, hero text and portrait of an earlier offer, which would otherwise be seen
    // during the wait.
    for (auto& icon : images)
        if (eng::Image* i = icon.Get()) i->gameObject().SetActive(false);
    if (eng::Text* text = offerHeroText.Get()) text->gameObject().SetActive(false);
    ShowPortrait(offerHeroImage, nullptr);
    co_await Wait(fillAmountDuration * 0.5f);
    // A negative character stands for an offer without a hero: no lookup is made, and both hero
    // text and portrait stay hidden.
    const ScriptableCharacter* hero = character >= 0 ? AssetsManager::Instance().GetCharacterByID(character) : nullptr;
    if (hero)
        if (eng::Text* text = offerHeroText.Get()) {
            text->text = fmt::format("{} - skin {}", hero->characterName, skin + 1);
            text->gameObject().SetActive(true);
        }
    ShowPortrait(offerHeroImage, hero);
    // Ends with the shorter of the two lists, so icons without a reward stay hidden.
    for (size_t i = 0; i < rewards.size() && i < images.size(); ++i) {
        eng::Image* icon = images[i].Get();
        if (!icon) continue;
        icon->gameObject().SetActive(true);
        icon->sprite = rewards[i].sprite;
        if (icon->transform().childCount() > 0)
            if (auto* text = icon->transform().GetChild(0)->gameObject().GetComponent<eng::Text>())
                text->text = fmt::format("{}", rewards[i].amount);
    }
    FillFragments(frags);
    co_await Wait(fillAmountDuration * 0.5f);
    ArmClose();
}

// A null hero hides the picture, which is how SetupSpecialOffer blanks it before its wait.
void GetRewardPopup::ShowPortrait(const eng::Handle<eng::Image>& slot, const ScriptableCharacter* hero) {
    eng::Image* picture = slot.Get();
    if (!picture) return;
    picture->gameObject().SetActive(hero != nullptr);
    if (hero) picture->sprite = FragmentCharacter::PortraitOf(*hero);
}

void GetRewardPopup::HidePopup() {
    // Closing the very first chest's reward leads the first-time player on to the shop's close button.
    const bool chestView = (chestPanel && chestPanel->activeSelf()) || (chestPanelDummy && chestPanelDummy->activeSelf());
    // Posted only while the count of opened chests is exactly 1 and a chest view is on; closing an
    // item or skin reward at that count posts nothing.
    if (Config::OPEN_CHEST_NUM == 1 && chestView) EventDispatcher::Instance().PostEvent(EventID::TutorialOpenChest);
    gameObject().SetActive(false);
}

ENG_REGISTER_COMPONENT(GetRewardPopup, &GetRewardPopup::Reflect);

} // namespace game
