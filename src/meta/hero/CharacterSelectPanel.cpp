/*
 * Builds tiles for the catalogue's heroes and shows the chosen one's model, stats, upgrades and
 * skins. Awake creates the tiles and listeners once; each showing, tile tap, or wallet or chest
 * event while visible then goes through SelectCharacter, which redraws the stats and skin buttons
 * and ends in SelectCharacterSkin. Ownership, levels and fragments live in Config and are read
 * afresh at each redraw. Browsing also writes there: picking an owned hero equips it, and picking
 * an owned skin of an owned hero makes it current. Trial ids wait in members until an ad reports
 * success.
 */
#include "meta/hero/CharacterSelectPanel.h"

#include <fmt/format.h>

#include "core/audio/AudioManager.h"
#include "core/data/AssetsManager.h"
#include "core/profile/Config.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticle.h"
#include "gameplay/level/SceneTransition.h"
#include "meta/hero/HeroModelView.h"
#include "meta/hero/RosterWidgets.h"
#include "meta/hero/SkillInfoPanel.h"
#include "ui/framework/ButtonBinding.h"
#include "ui/framework/UIManager.h"
#include "ui/menu/LevelSelectPanel.h"
#include "ui/menu/LevelStart.h"
#include "ui/menu/ShopRoute.h"

namespace game {

namespace {
constexpr const char* kTrialScene = "TryHero";

const char* TierName(Tier tier) {
    switch (tier) {
    case Tier::S: return "S";
    case Tier::A: return "A";
    case Tier::B: return "B";
    case Tier::C: return "C";
    }
    return "";
}

// Returns a reference to one of its arguments, so a caller must not keep the result longer than
// the strings it passed. A value outside the four tiers falls back to the C string.
const std::string& ByTier(Tier tier, const std::string& s, const std::string& a, const std::string& b,
                          const std::string& c) {
    switch (tier) {
    case Tier::S: return s;
    case Tier::A: return a;
    case Tier::B: return b;
    case Tier::C: return c;
    }
    return c;
}

// The hero the roster opens on: the equipped one, or hero 0 while none is owned.
int HeroOnShow() { return Config::OWNED_CHARACTERS.Get().empty() ? 0 : static_cast<int>(Config::EQUIPPED_CHARACTER); }

// Children shown up to a stage: stage 0 shows the first.
void ShowStars(eng::GameObject* group, int stage, bool owned) {
    // Stage 2 of an owned hero shows children 0 to 2. An unowned hero shows none, whatever its
    // stage.
    if (!group) return;
    for (eng::Transform* star : group->transform().children())
        star->gameObject().SetActive(owned && star->GetSiblingIndex() <= stage);
}
} // namespace

void CharacterSelectPanel::Reflect(eng::Fields<CharacterSelectPanel>& f) {
    ReflectPanel(f);
    f("modelPreview", &CharacterSelectPanel::modelPreview);
    f("characterFrameTemplate", &CharacterSelectPanel::characterFrameTemplate);
    f("characterFramePrefab", &CharacterSelectPanel::characterFramePrefab);
    f("backBtn", &CharacterSelectPanel::backBtn);
    f("startBtn", &CharacterSelectPanel::startBtn);
    f("tierFrame", &CharacterSelectPanel::tierFrame);
    f("sSprite", &CharacterSelectPanel::sSprite);
    f("aSprite", &CharacterSelectPanel::aSprite);
    f("bSprite", &CharacterSelectPanel::bSprite);
    f("cSprite", &CharacterSelectPanel::cSprite);
    f("sFrame", &CharacterSelectPanel::sFrame);
    f("aFrame", &CharacterSelectPanel::aFrame);
    f("bFrame", &CharacterSelectPanel::bFrame);
    f("cFrame", &CharacterSelectPanel::cFrame);
    f("rarityTxt", &CharacterSelectPanel::rarityTxt);
    f("characterNameTxt", &CharacterSelectPanel::characterNameTxt);
    f("tryBtn", &CharacterSelectPanel::tryBtn);
    f("infoSkinBtn", &CharacterSelectPanel::infoSkinBtn);
    f("evolveStarGroup", &CharacterSelectPanel::evolveStarGroup);
    f("upgradeDmgBtn", &CharacterSelectPanel::upgradeDmgBtn);
    f("upgradeArmorBtn", &CharacterSelectPanel::upgradeArmorBtn);
    f("upgradeSkillBtn", &CharacterSelectPanel::upgradeSkillBtn);
    f("evolveBtn", &CharacterSelectPanel::evolveBtn);
    f("levelDmgTxt", &CharacterSelectPanel::levelDmgTxt);
    f("levelArmorTxt", &CharacterSelectPanel::levelArmorTxt);
    f("levelSkillTxt", &CharacterSelectPanel::levelSkillTxt);
    f("valueDmgTxt", &CharacterSelectPanel::valueDmgTxt);
    f("valueArmorTxt", &CharacterSelectPanel::valueArmorTxt);
    f("valueSkillTxt", &CharacterSelectPanel::valueSkillTxt);
    f("weaponImage", &CharacterSelectPanel::weaponImage);
    f("armorImage", &CharacterSelectPanel::armorImage);
    f("skillImage", &CharacterSelectPanel::skillImage);
    f("fragmentProgressImage", &CharacterSelectPanel::fragmentProgressImage);
    f("fragmentProgressTxt", &CharacterSelectPanel::fragmentProgressTxt);
    f("armorSprite", &CharacterSelectPanel::armorSprite);
    f("grayBtn", &CharacterSelectPanel::grayBtn);
    f("blueBtn", &CharacterSelectPanel::blueBtn);
    f("evolveFX", &CharacterSelectPanel::evolveFX);
    f("getFragmentBtn", &CharacterSelectPanel::getFragmentBtn);
    f("buySkinBtn", &CharacterSelectPanel::buySkinBtn);
    f("trySkinBtn", &CharacterSelectPanel::trySkinBtn);
    f("skinBtns", &CharacterSelectPanel::skinBtns);
    f("gem", &CharacterSelectPanel::gem);
    f("gold", &CharacterSelectPanel::gold);
    f("skillInfoPanel", &CharacterSelectPanel::skillInfoPanel);
}

// ---------------------------------------------------------------- set-up and showing

void CharacterSelectPanel::Awake() {
    BasePanel::Awake();
    BindButtons();
    characterSelects.clear();
    SetUpCharacterSelect();
    // Costs, marks and fragments follow every wallet change and chest opening, for the whole run.
    _selectCharacter = EventCallback::Bind(this, &CharacterSelectPanel::OnSelectCharacterEvent);
    // One stored callback serves both events, and OnDestroy needs the same object to remove them
    // again.
    EventDispatcher::Instance().RegisterListener(EventID::UpdateWallet, _selectCharacter);
    EventDispatcher::Instance().RegisterListener(EventID::OpenChest, _selectCharacter);
}

// Binds just the buttons whose action does not depend on the hero on show. Upgrade, evolve, trial
// and skin handlers carry a hero id and are bound again as the selection changes.
void CharacterSelectPanel::BindButtons() {
    BindButton(backBtn, this, [this] { ClosePanel(); });
    BindButton(startBtn, this, [this] { StartLevel(); });
    BindButton(infoSkinBtn, this, [this] {
        // selectId is read at the moment of the click, so this handler follows the selection
        // without being bound again.
        if (SkillInfoPanel* info = skillInfoPanel.Get()) info->Setup(selectId);
    });
    // The chest tab of the shop sells the fragments; a pointer here would stay over the shop, which points
    // the way on itself.
    BindButton(getFragmentBtn, this, [] {
        UIManager::Instance().TurnOffTutorial();
        ShopRoute::Open(ShopRoute::Tab::Chest, false);
    });
}

void CharacterSelectPanel::OnDestroy() {
    // TryInstance allows for the dispatcher being gone already at shutdown. The unlock listener is
    // added in OnEnable and perhaps not at all, hence its flag.
    if (EventDispatcher* bus = EventDispatcher::TryInstance()) {
        bus->RemoveListener(EventID::UpdateWallet, _selectCharacter);
        bus->RemoveListener(EventID::OpenChest, _selectCharacter);
        if (unlockTutorialRegistered_) bus->RemoveListener(EventID::TutorialUnlockCharacter, unlockTutorial_);
    }
}

// Redraws HeroOnShow, not selectId. An owned hero was equipped when it was picked, so it stays on
// show; an unowned one being browsed gives way to the equipped hero.
void CharacterSelectPanel::OnSelectCharacterEvent() {
    // Hidden, the roster redraws at its next showing.
    if (gameObject().activeInHierarchy()) SelectCharacter(HeroOnShow());
}

void CharacterSelectPanel::OnEnable() {
    // A skill panel left open at the last showing must not reappear over the roster.
    if (SkillInfoPanel* info = skillInfoPanel.Get()) info->gameObject().SetActive(false);
    notEnoughResourcesPanel = UIManager::Instance().GetNotEnoughResourcesPanel();
    // Comes before the pointer is chosen, because this redraw decides which buttons are shown and
    // what they do.
    SelectCharacter(HeroOnShow());

    UIManager& ui = UIManager::Instance();
    // Without a pointer of its own here, the one that led to the roster must not stay over it.
    if (Config::CheckOwnedCharacter(0)) {
        // The pointer stays on the damage upgrade until hero 0 has its first level in it.
        if (Config::GetUpgradeLevelDmg(0) == 0) Roster::Point(upgradeDmgBtn);
        else ui.TurnOffTutorial();
        return;
    }
    // The panel can be enabled many times but must register once, or a single event would run the
    // handler repeatedly. Players who own hero 0 have returned above and do not get here.
    if (!unlockTutorialRegistered_) {
        // The shop posts this when it closes: the fragments bought may unlock hero 0.
        unlockTutorial_ = EventCallback::Bind(this, &CharacterSelectPanel::PointTutorialAtUnlock);
        EventDispatcher::Instance().RegisterListener(EventID::TutorialUnlockCharacter, unlockTutorial_);
        unlockTutorialRegistered_ = true;
    }
    // Having exactly the required number of fragments is enough to unlock.
    if (Config::GetCharacterFragment(0) >= Config::GetEvolveRequirement(0)) Roster::Point(evolveBtn);
    // The pointer sends the player to the shop only once the shop is there to take them.
    else if (ui.HasScreen("ShopPanel")) Roster::Point(getFragmentBtn);
    else ui.TurnOffTutorial();
}

void CharacterSelectPanel::PointTutorialAtUnlock() {
    // The event may arrive after hero 0 has been unlocked or while the roster is hidden; either
    // way there is nothing here to point at.
    if (Config::CheckOwnedCharacter(0) || !gameObject().activeInHierarchy()) return;
    // Back from the shop the roster leads again: to the unlock when the fragments are there, else nowhere
    // (a pointer the shop left on its own close button would hold the player on a hole to nothing).
    if (eng::Button* evolve = evolveBtn.Get(); evolve && evolve->gameObject().activeInHierarchy()) Roster::Point(evolveBtn);
    else UIManager::Instance().TurnOffTutorial();
}

// The template only supplies the parent; the tiles themselves are made from the prefab. Hero ids
// are taken to run from 0 to the catalogue's size minus 1, and an id that finds no hero is logged
// and skipped without stopping the rest.
void CharacterSelectPanel::SetUpCharacterSelect() {
    eng::GameObject* templ = characterFrameTemplate.Get();
    if (!templ || !characterFramePrefab) {
        eng::Log::Error("CharacterSelectPanel: no tile template or tile prefab; the roster has no tiles");
        return;
    }
    const AssetsManager& assets = AssetsManager::Instance();
    const int count = static_cast<int>(assets.charactersList.size());
    for (int i = 0; i < count; ++i) {
        const ScriptableCharacter* hero = assets.GetCharacterByID(i);
        if (!hero) {
            eng::Log::Error("CharacterSelectPanel: no hero {} in the catalogue; no tile", i);
            continue;
        }
        eng::GameObject* tile = eng::SceneLoader::Instantiate(characterFramePrefab.name, templ->transform().parent());
        if (!tile) continue;
        tile->SetActive(true);
        // The tile carries its own hero id because a skipped hero shifts the list: without hero 1,
        // position 1 holds hero 2.
        tile->AddComponent<CharacterSelectInfo>()->id = i;
        if (auto* button = tile->GetComponent<eng::Button>())
            button->onClick.AddListener(
                [this, i] {
                    AudioManager::Instance().PlaySoundButton();
                    // The hero has to be on the preview before PlayIntro runs, or the intro would
                    // start on the model shown before.
                    SelectCharacter(i);
                    PlayIntro();
                },
                this);
        // Tiles show skin 0 at stage 0, whatever skin or evolution the player has; the large
        // preview shows the real ones.
        HeroModelView::Dress(tile->GetComponentInChildren<eng::SkeletonGraphic>(true), *hero, 0, 0, false);
        // The tier frame goes on the tile's first child, so the prefab has to keep its frame
        // there.
        Roster::SetSprite(Roster::ChildAt(tile, 0), ByTier(hero->tier, sFrame, aFrame, bFrame, cFrame));
        characterSelects.emplace_back(tile);
    }
    // The tiles' marks, stars and lock texts.
    for (const auto& tile : characterSelects) Roster::DrawTile(tile.Get(), -1);
}

// The single way to change the hero on show. It binds the hero's actions, draws the stats, equips
// the hero if owned, and finishes with the skins, so a caller need not refresh anything else. An
// unknown id is logged and leaves the previous hero's display and handlers in place.
void CharacterSelectPanel::SelectCharacter(int id) {
    selectId = id;
    const ScriptableCharacter* hero = AssetsManager::Instance().GetCharacterByID(id);
    if (!hero) {
        eng::Log::Error("CharacterSelectPanel: no hero {} to show", id);
        return;
    }
    HeroModelView::Dress(modelPreview.Get(), *hero, Config::GetCurrentSkin(id), Config::GetEvolve(id), false);
    Roster::SetText(rarityTxt, TierName(hero->tier));
    if (eng::Image* frame = tierFrame.Get()) frame->sprite = ByTier(hero->tier, sSprite, aSprite, bSprite, cSprite);
    Roster::SetText(characterNameTxt, hero->characterName);

    // These handlers capture the id, so each selection has to renew them; left alone, a tap would
    // upgrade the hero shown before.
    Roster::Rebind(upgradeDmgBtn, this, [this, id] { UpgradeDmg(id); });
    Roster::Rebind(upgradeArmorBtn, this, [this, id] { UpgradeHP(id); });
    Roster::Rebind(upgradeSkillBtn, this, [this, id] { UpgradeSkill(id); });
    Roster::Rebind(evolveBtn, this, [this, id] { Evolve(id); });
    UpdateCharacterStats(id);
    // Looking at an owned hero equips it at once, with no confirming step. An unowned hero is
    // merely previewed and the equipped one stays.
    if (Config::CheckOwnedCharacter(id)) Config::EQUIPPED_CHARACTER = id;
    UpdateSkinButtons(id);
    // Opens on the skin saved for this hero, which also sets the buy, trial and fragment buttons
    // to match it.
    SelectCharacterSkin(id, Config::GetCurrentSkin(id));
}

// Reads its values from Config and keeps none of them, so calling it again after a change is
// enough to bring the stats, buttons and tiles up to date. It does not touch the model or the skin
// buttons.
void CharacterSelectPanel::UpdateCharacterStats(int id) {
    const ScriptableCharacter* hero = AssetsManager::Instance().GetCharacterByID(id);
    if (!hero) return;
    const bool owned = Config::CheckOwnedCharacter(id);
    const int stage = Config::GetEvolve(id);
    Roster::SetText(levelDmgTxt, Roster::LevelText(Config::GetUpgradeLevelDmg(id)));
    Roster::SetText(levelArmorTxt, Roster::LevelText(Config::GetUpgradeLevelHP(id)));
    Roster::SetText(levelSkillTxt, Roster::LevelText(Config::GetUpgradeLevelSkill(id)));
    // Weapon art comes from the hero's own list, while the armor art below comes from one list on
    // the panel shared by all heroes.
    if (eng::Image* i = weaponImage.Get()) i->sprite = Roster::ByStage(hero->weaponSprite, stage);
    if (eng::Image* i = armorImage.Get()) i->sprite = Roster::ByStage(armorSprite, stage);
    if (eng::Image* i = skillImage.Get()) i->sprite = hero->skillSprite;
    Roster::SetText(valueDmgTxt, fmt::format("{}", Config::GetUpgradedDmg(id)));
    Roster::SetText(valueArmorTxt, fmt::format("{}", Config::GetUpgradedHP(id)));
    Roster::SetText(valueSkillTxt, Roster::FloatText(Config::GetUpgradedSkill(id)));
    ShowStars(evolveStarGroup.Get(), stage, owned);

    // Upgrades for an owned hero; a trial for an unowned one.
    const Roster::UpgradeButton upgrades[] = {
        {&upgradeDmgBtn, Config::GetUpgradableDmg(id), Config::GetUpgradeDmgCost(id)},
        {&upgradeArmorBtn, Config::GetUpgradableHP(id), Config::GetUpgradeHPCost(id)},
        {&upgradeSkillBtn, Config::GetUpgradableSkill(id), Config::GetUpgradeSkillCost(id)}};
    for (const Roster::UpgradeButton& u : upgrades) Roster::DrawUpgrade(u, owned, blueBtn, grayBtn);
    Roster::SetShown(tryBtn, !owned);
    if (!owned)
        Roster::Rebind(tryBtn, this, [this, id] {
            // The ad callback brings back just a state, so the id is kept here for TryCharacter to
            // read. Without an ads manager the tap does nothing further.
            tryCharacterID = id;
            if (AdsManager* ads = AdsManager::Instance.Get())
                ads->ShowRewardAd_CallBack(
                    AnalyticsManager::RewardFor::TryCharacter,
                    [this](AdsManager::ADS_CALLBACK_STATE state) { TryCharacter(state); }, nullptr, this);
        });

    // Fragments against the next unlock or evolution; nothing more to evolve at the last stage.
    const int fragments = Config::GetCharacterFragment(id);
    const int requirement = Config::GetEvolveRequirement(id);
    // A requirement of 0 shows a full bar and avoids dividing by zero; 30 fragments against 40
    // fill it to 0.75.
    if (eng::Image* fill = fragmentProgressImage.Get())
        fill->fillAmount = requirement > 0 ? static_cast<float>(fragments) / static_cast<float>(requirement) : 1.0f;
    Roster::SetText(fragmentProgressTxt, fmt::format("{}/{}", fragments, requirement));
    const bool canEvolve = Roster::CanEvolve(id);
    Roster::SetShown(evolveBtn, canEvolve);
    // One button, bound to Evolve in SelectCharacter, serves both steps, so its label has to say
    // which one is next.
    if (eng::Button* b = evolveBtn.Get()) Roster::SetLabel(&b->gameObject(), owned ? "Evolve" : "Unlock");

    // Every tile is redrawn with the current id, so that the tile selected before is updated along
    // with the new one.
    for (const auto& tile : characterSelects) Roster::DrawTile(tile.Get(), id);

    // Start only over the level select, with an owned hero; a profile that owns none yet plays its
    // default hero, so it can start too.
    UIManager& ui = UIManager::Instance();
    // The search includes inactive objects, so finding the level select does not mean it is open;
    // that is tested separately below.
    LevelSelectPanel* select = ui.gameObject().GetComponentInChildren<LevelSelectPanel>(true);
    // With hero 1 owned, an unowned hero 3 cannot start a level; with nothing owned, any hero on
    // show can.
    const bool playable = owned || Config::OWNED_CHARACTERS.Get().empty();
    Roster::SetShown(startBtn, select && select->gameObject().activeInHierarchy() && playable);
}

void CharacterSelectPanel::UpdateSkinButtons(int id) {
    const ScriptableCharacter* hero = AssetsManager::Instance().GetCharacterByID(id);
    if (!hero) return;
    // A button's position in the list is its skin number, so reordering the buttons in the layout
    // changes which skin each one picks. Empty slots are skipped without shifting the others.
    for (size_t k = 0; k < skinBtns.size(); ++k) {
        const int skin = static_cast<int>(k);
        eng::Button* button = skinBtns[k].Get();
        if (!button) continue;
        Roster::Rebind(skinBtns[k], this, [this, id, skin] {
            AudioManager::Instance().PlaySoundButton();
            PlayIntro();
            SelectCharacterSkin(id, skin);
        });
        HeroModelView::Dress(button->gameObject().GetComponentInChildren<eng::SkeletonGraphic>(true), *hero, skin, 0,
                             true);
        // The lock is found by the child's name, so the layout must keep a child called "Locked".
        // It marks skin ownership alone and does not look at whether the hero is owned.
        Roster::SetActive(Roster::Child(&button->gameObject(), "Locked"), !Config::CheckOwnedSkin(id, skin));
    }
}

// Sorts the pick into three cases: hero and skin owned, which saves the skin; hero owned but not
// the skin, which offers to buy or try it; and hero not owned, which offers fragments even if the
// skin is owned. The preview wears the skin in all three, but since just the first case saves it,
// the next SelectCharacter returns to the last saved skin.
void CharacterSelectPanel::SelectCharacterSkin(int id, int skin) {
    const ScriptableCharacter* hero = AssetsManager::Instance().GetCharacterByID(id);
    if (!hero) return;
    const bool heroOwned = Config::CheckOwnedCharacter(id);
    const bool skinOwned = Config::CheckOwnedSkin(id, skin);
    if (heroOwned && skinOwned) {
        Roster::SetShown(getFragmentBtn, false);
        Roster::SetShown(buySkinBtn, false);
        Roster::SetShown(trySkinBtn, false);
        Config::SetCurrentSkin(id, skin);
    } else if (heroOwned) {
        Roster::SetShown(getFragmentBtn, false);
        const SkinOffer offer = SkinOfferOf(*hero, skin);
        Roster::DrawSkinPrice(buySkinBtn, offer, gem, gold);
        // The handler gets the same offer that was just drawn, so the purchase goes by the price
        // on the button. For an offer not paid from the wallet the old listeners are removed, or a
        // tap would still buy the skin picked before.
        if (offer.PaidFromWallet()) Roster::Rebind(buySkinBtn, this, [this, id, skin, offer] { BuySkin(id, skin, offer); });
        else if (eng::Button* b = buySkinBtn.Get()) b->onClick.RemoveAllListeners();
        Roster::SetShown(trySkinBtn, true);
        Roster::Rebind(trySkinBtn, this, [this, id, skin] {
            // Both ids are kept because TrySkin runs after the ad and receives nothing but its
            // state.
            tryCharacterID = id;
            trySkinID = skin;
            if (AdsManager* ads = AdsManager::Instance.Get())
                ads->ShowRewardAd_CallBack(
                    AnalyticsManager::RewardFor::TrySkin,
                    [this](AdsManager::ADS_CALLBACK_STATE state) { TrySkin(state); }, nullptr, this);
        });
    } else {
        Roster::SetShown(buySkinBtn, false);
        Roster::SetShown(trySkinBtn, false);
        Roster::SetShown(getFragmentBtn, true);
    }
    // Runs for locked skins too, so the player sees a skin before buying or trying it, at the
    // hero's current evolution stage.
    HeroModelView::Dress(modelPreview.Get(), *hero, skin, Config::GetEvolve(id), true);
}

void CharacterSelectPanel::PlayIntro() { HeroModelView::PlayIntro(modelPreview.Get()); }

// ---------------------------------------------------------------- trials, closing, starting

void CharacterSelectPanel::TryCharacter(AdsManager::ADS_CALLBACK_STATE state) {
    // Any result other than SUCCESS leaves the roster as it is, with no trial set. The hero is
    // stored before the load begins so that it is in place when the trial scene starts.
    if (state != AdsManager::ADS_CALLBACK_STATE::SUCCESS) return;
    Config::TRY_CHARACTER = tryCharacterID;
    SceneTransition::Instance().LoadScene(kTrialScene, 0);
}

void CharacterSelectPanel::TrySkin(AdsManager::ADS_CALLBACK_STATE state) {
    if (state != AdsManager::ADS_CALLBACK_STATE::SUCCESS) return;
    Config::TRY_CHARACTER = tryCharacterID;
    Config::TRY_SKIN = trySkinID;
    SceneTransition::Instance().LoadScene(kTrialScene, 0);
}

// The roster's own pointer is cleared before TutorialStart is posted; in the other order this call
// would also remove a pointer set in answer to the event. The event is posted while the unlocked
// normal level is 2 or lower.
void CharacterSelectPanel::ClosePanel() {
    UIManager& ui = UIManager::Instance();
    ui.HideCharacterSelectPanel(true);
    ui.TurnOffTutorial();
    if (Config::LEVEL_NORMAL_UNLOCKED <= 2) EventDispatcher::Instance().PostEvent(EventID::TutorialStart);
}

void CharacterSelectPanel::StartLevel() {
    AudioManager::Instance().PlaySoundButton();
    // While the level loads time stands still and the start does nothing (see LevelStart).
    if (eng::Time::timeScale() > 0 && !LevelStart::HasEnergy()) UIManager::Instance().SetNotice("Insufficient Energy");
    // Called whether or not the notice was shown; the energy test above decides about the message
    // alone.
    LevelStart::Play();
}

// Registered without a reflect function because its id is set in code, when SetUpCharacterSelect
// adds it to a tile.
ENG_REGISTER_COMPONENT(CharacterSelectInfo, nullptr);
ENG_REGISTER_COMPONENT(CharacterSelectPanel, &CharacterSelectPanel::Reflect);

} // namespace game
