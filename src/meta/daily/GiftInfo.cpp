/*
 * Takes one gift slot from its closed frame to an owned skin. SetSkinInfo gives the slot its skin
 * and price and has to run before GetWatchedAds, which reads the stored ad count and chooses
 * between watching, claiming and finished. Tapping the frame stores it as opened and slides it
 * away; the watch button hands over to the panel, which counts the ad and calls GetWatchedAds
 * again. Claim buys the skin, marks the slot and calls GetWatchedAds once more, which then takes
 * its finished branch.
 */
#include "meta/daily/GiftInfo.h"

#include <fmt/format.h>

#include "core/audio/AudioManager.h"
#include "core/data/AssetsManager.h"
#include "core/profile/Config.h"
#include "core/profile/PrefsTransaction.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/tween/Tween.h"
#include "meta/ScreenBits.h"
#include "meta/daily/GiftPanel.h"
#include "meta/hero/HeroModelView.h"
#include "ui/framework/UIManager.h"

namespace game {

namespace {
constexpr float kFrameOpen = 0.5f;   // seconds the lock halves slide apart
constexpr float kFrameSlide = 320;   // canvas units each half moves
constexpr const char* kUnlocked = "Unlocked";

std::string ByNumber(const std::vector<std::string>& pictures, int skin) {
    return skin >= 0 && skin < static_cast<int>(pictures.size()) ? pictures[static_cast<size_t>(skin)] : "";
}
eng::Transform* Half(const eng::Handle<eng::Button>& frame, int child) {
    eng::Button* b = frame.Get();
    return b && b->transform().childCount() > child ? b->transform().GetChild(child) : nullptr;
}
// An index past the end reads as 0, so a slot whose entry was not written yet has no ads and no
// claim.
int Entry(const std::vector<int>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : 0;
}
} // namespace

void GiftInfo::Reflect(eng::Fields<GiftInfo>& f) {
    f("watchAdsBtn", &GiftInfo::watchAdsBtn);
    f("claimBtn", &GiftInfo::claimBtn);
    f("unlockFrameBtn", &GiftInfo::unlockFrameBtn);
    f("progressFill", &GiftInfo::progressFill);
    f("progressTxt", &GiftInfo::progressTxt);
    f("characterName", &GiftInfo::characterName);
    f("outsideFrame", &GiftInfo::outsideFrame);
    f("insideFrame", &GiftInfo::insideFrame);
    f("outsideFrames", &GiftInfo::outsideFrames);
    f("insideFrames", &GiftInfo::insideFrames);
    f("lockFramesL", &GiftInfo::lockFramesL);
    f("lockFramesR", &GiftInfo::lockFramesR);
    f("model", &GiftInfo::model);
}

void GiftInfo::SetSkinInfo(int id, int skin) {
    characterID = id;
    skinID = skin;
    // Skin 0 costs 2 ads, skin 3 costs 5.
    adPrice = skin + 2;
    // The slot's own number picks its ad count, whatever its place among the panel's children.
    Rebind(watchAdsBtn, this, [this] {
        if (panel) panel->ShowAdGiftForSlot(SlotIndex());
    });
    const ScriptableCharacter* hero = AssetsManager::Instance().GetCharacterByID(id);
    // Both buttons start off; the frame check below and GetWatchedAds turn on what applies.
    SetInteractable(claimBtn, false);
    SetInteractable(watchAdsBtn, false);
    ShowButton(watchAdsBtn, false);
    // True means the frame is still closed, as UnlockFrame stores false. This flag is keyed by the
    // 1-based slotNum, while the ad and claim lists use the 0-based SlotIndex.
    if (Config::GetUnlockFrameGift(slotNum)) {
        if (eng::Transform* l = Half(unlockFrameBtn, 0))
            if (auto* image = l->gameObject().GetComponent<eng::Image>()) image->sprite = ByNumber(lockFramesL, skin);
        if (eng::Transform* r = Half(unlockFrameBtn, 1))
            if (auto* image = r->gameObject().GetComponent<eng::Image>()) image->sprite = ByNumber(lockFramesR, skin);
        ShowButton(unlockFrameBtn, true);
        Rebind(unlockFrameBtn, this, [this] { UnlockFrame(); });
    } else {
        ShowButton(unlockFrameBtn, false);
        ShowButton(watchAdsBtn, true);
        SetInteractable(watchAdsBtn, true);
    }
    SetSprite(outsideFrame, ByNumber(outsideFrames, skin));
    SetSprite(insideFrame, ByNumber(insideFrames, skin));
    if (hero) {
        SetText(characterName, hero->characterName);
        HeroModelView::Dress(model.Get(), *hero, skin, 0, true);
    } else eng::Log::Warning("GiftInfo: no hero {} for gift slot {}", id, slotNum);
}

void GiftInfo::UnlockFrame() {
    AudioManager::Instance().PlaySound2D("OpenGift", 1);
    // Stored before the slide begins, so a slot left in the middle of it counts as open when it is
    // next built.
    Config::SetUnlockFrameGift(slotNum, false);
    if (eng::Transform* l = Half(unlockFrameBtn, 0)) eng::Tween::LocalMove(*l, {-kFrameSlide, 0, 0}, kFrameOpen).SetTarget(this);
    if (eng::Transform* r = Half(unlockFrameBtn, 1)) eng::Tween::LocalMove(*r, {kFrameSlide, 0, 0}, kFrameOpen).SetTarget(this);
    // Waits as long as the slide takes, so the frame is hidden when its halves have come to rest.
    eng::Tween::DelayedCall(kFrameOpen, [this] { DisableUnlockFrameBtn(); }).SetTarget(this);
    // A second tap during the half second would otherwise play the sound and start the slide
    // again.
    if (eng::Button* b = unlockFrameBtn.Get()) b->onClick.RemoveAllListeners();
}

void GiftInfo::DisableUnlockFrameBtn() {
    ShowButton(unlockFrameBtn, false);
    ShowButton(watchAdsBtn, true);
    SetInteractable(watchAdsBtn, true);
}

bool GiftInfo::Claimed() const { return Entry(Config::GIFT_CLAIMED.Get(), SlotIndex()) != 0; }

void GiftInfo::GetWatchedAds(bool openPopup) {
    watchedAds = Entry(Config::GIFT_ADS_COUNT.Get(), SlotIndex());
    SetText(progressTxt, fmt::format("{}/{}", watchedAds, adPrice));
    // Two of four ads fill half the bar. The fill is capped at 1, and a price of 0 counts as full,
    // which avoids a division by zero.
    if (eng::Image* fill = progressFill.Get())
        fill->fillAmount = adPrice > 0 ? std::min(1.0f, static_cast<float>(watchedAds) / static_cast<float>(adPrice)) : 1;
    const bool owned = Config::CheckOwnedSkin(characterID, skinID);
    // An owned skin gets here even with too few ads; the claim button then appears only to carry
    // the "Unlocked" label set below.
    if (watchedAds >= adPrice || owned) {
        ShowButton(watchAdsBtn, false);
        ShowButton(claimBtn, true);
    }
    if (Claimed() || owned) {
        SetInteractable(claimBtn, false);
        if (eng::Image* fill = progressFill.Get())
            if (eng::Transform* bar = fill->transform().parent()) bar->gameObject().SetActive(false);
        if (eng::Button* b = claimBtn.Get())
            if (auto* text = b->gameObject().GetComponentInChildren<eng::Text>(true)) text->text = kUnlocked;
        // Claim passes true, the panel's redraws pass false, so merely showing a finished gift
        // opens nothing.
        if (openPopup) UIManager::Instance().SetupMixAndMatchPanel(characterID, skinID);
        return;
    }
    SetInteractable(claimBtn, true);
    // Bound anew on each redraw; Rebind clears the old action first, so one tap runs Claim once.
    Rebind(claimBtn, this, [this] { Claim(true); });
    // The ad that completes the count grants the skin at once.
    if (eng::Button* b = claimBtn.Get(); b && b->gameObject().activeInHierarchy()) Claim(false);
}

void GiftInfo::Claim(bool withSound) {
    // A gift is granted once, and only once its ads are watched.
    if (Claimed() || Entry(Config::GIFT_ADS_COUNT.Get(), SlotIndex()) < adPrice) return;
    if (withSound) AudioManager::Instance().PlaySound2D("Reward", 1);
    {
        PrefsTransaction change;
        Config::BuyCharacterSkin(characterID, skinID);
        std::vector<int> claimed = Config::GIFT_CLAIMED;
        // Grown with zeros as far as this slot: slot 4 with a list of two makes it four long, and
        // entry 3 is then set.
        if (SlotIndex() >= static_cast<int>(claimed.size())) claimed.resize(static_cast<size_t>(SlotIndex() + 1), 0);
        claimed[static_cast<size_t>(SlotIndex())] = 1;
        Config::GIFT_CLAIMED = claimed;
    }
    // The slot now reads as claimed, so this call returns from the finished branch and does not
    // come back to Claim.
    GetWatchedAds(true);
}

ENG_REGISTER_COMPONENT(GiftInfo, &GiftInfo::Reflect);

} // namespace game
