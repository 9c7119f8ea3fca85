/*
 * Keeps two sets of level state in Config: SELECTED_* is what the screen shows, CURRENT_* is the
 * level stored for play. OnEnable derives the selection from the unlocked level, then runs the
 * same Choose methods that the buttons use. Difficulty and map changes redraw the grid through
 * UpdateCurrentLevels, while ChooseLevel is the one step here that copies the selection to
 * CURRENT_* and refreshes the reward. Levels and maps count from zero, and a level's global number
 * is map * LEVELS_PER_MAP + level.
 */
#include "ui/menu/LevelSelectPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/audio/AudioManager.h"
#include "core/data/AssetsManager.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/hero/CharacterMixAndMatch.h"
#include "meta/rewards/FragmentCharacter.h"
#include "meta/rewards/StarMapQuest.h"
#include "ui/framework/ButtonBinding.h"
#include "ui/framework/UIManager.h"

namespace game {

namespace {
// A replay pays this share of the level's gold.
constexpr float kReplayFactor = 0.1f;

void SetActive(eng::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

void SetText(const eng::Handle<eng::Text>& text, std::string value) {
    if (eng::Text* t = text.Get()) t->text = std::move(value);
}

// Accepts a null parent and returns null for a missing child, so lookups can be passed straight to
// SetActive, which ignores null.
eng::GameObject* Child(eng::GameObject* parent, const char* name) {
    eng::Transform* t = parent ? parent->transform().Find(name) : nullptr;
    return t ? &t->gameObject() : nullptr;
}

// Switches on the first count children and switches off the rest; a count of 0 hides them all, and
// one above the number of children shows them all.
void ShowFirst(eng::GameObject* parent, int count) {
    if (!parent) return;
    const auto& children = parent->transform().children();
    for (size_t j = 0; j < children.size(); ++j) children[j]->gameObject().SetActive(static_cast<int>(j) < count);
}

void SetIcon(const eng::Handle<eng::Image>& image, const std::string& sprite) {
    if (eng::Image* i = image.Get()) {
        i->sprite = sprite;
        i->SetNativeSize();
    }
}

// The division drops an incomplete last map, and the floor of 1 keeps the last map index, Maps() -
// 1, from going below 0.
int Maps() { return std::max(Config::MAX_LEVEL / Config::LEVELS_PER_MAP, 1); }
} // namespace

void LevelSelectPanel::Reflect(eng::Fields<LevelSelectPanel>& f) {
    ReflectPanel(f);
    f("backBtn", &LevelSelectPanel::backBtn);
    f("normalBtn", &LevelSelectPanel::normalBtn);
    f("hardBtn", &LevelSelectPanel::hardBtn);
    f("hellBtn", &LevelSelectPanel::hellBtn);
    f("nextMapBtn", &LevelSelectPanel::nextMapBtn);
    f("previouseMapBtn", &LevelSelectPanel::previouseMapBtn);
    f("playBtn", &LevelSelectPanel::playBtn);
    f("mapName", &LevelSelectPanel::mapName);
    f("amountReward", &LevelSelectPanel::amountReward);
    f("levelsGroup", &LevelSelectPanel::levelsGroup);
    f("starMapQuest", &LevelSelectPanel::starMapQuest);
    f("sFrame", &LevelSelectPanel::sFrame);
    f("aFrame", &LevelSelectPanel::aFrame);
    f("bFrame", &LevelSelectPanel::bFrame);
    f("cFrame", &LevelSelectPanel::cFrame);
    f("normalIcon", &LevelSelectPanel::normalIcon);
    f("runIcon", &LevelSelectPanel::runIcon);
    f("survivalIcon", &LevelSelectPanel::survivalIcon);
    f("iconLvl4", &LevelSelectPanel::iconLvl4);
    f("iconLvl8", &LevelSelectPanel::iconLvl8);
    f("skeletalGraphic", &LevelSelectPanel::skeletalGraphic);
    f("fragmentCharacter", &LevelSelectPanel::fragmentCharacter);
    f("quest1Txt", &LevelSelectPanel::quest1Txt);
    f("quest2Txt", &LevelSelectPanel::quest2Txt);
    f("quest3Txt", &LevelSelectPanel::quest3Txt);
    f("questStars", &LevelSelectPanel::questStars);
    f("avatarBoss", &LevelSelectPanel::avatarBoss);
    f("bossName", &LevelSelectPanel::bossName);
}

void LevelSelectPanel::Start() {
    BindButton(backBtn, this, [] { UIManager::Instance().HideLevelSelectPanel(true); });
    BindButton(normalBtn, this, [this] { ChooseDifficulty(Config::LevelDifficulty::Normal); });
    BindButton(hardBtn, this, [this] { ChooseDifficulty(Config::LevelDifficulty::Hard); });
    BindButton(hellBtn, this, [this] { ChooseDifficulty(Config::LevelDifficulty::Hell); });
    BindButton(nextMapBtn, this, [this] { NextMap(); });
    BindButton(previouseMapBtn, this, [this] { PreviousMap(); });
    BindButton(playBtn, this, [this] { OpenSelectCharacterPanel(); });
    if (eng::GameObject* group = levelsGroup.Get())
        for (eng::Transform* child : group->transform().children())
            if (auto* button = child->gameObject().GetComponent<eng::Button>()) {
                // The sibling index is the level's place in the map, the same index
                // UpdateCurrentLevels uses to label and lock the buttons. The order under
                // levelsGroup therefore decides which level a button picks.
                const int level = child->GetSiblingIndex();
                button->onClick.AddListener([this, level] { ChooseLevel(level); }, this);
            }
}

void LevelSelectPanel::OnEnable() {
    // Opens on the newest unlocked level of the stored difficulty and picks it, with one button sound.
    const Config::LevelDifficulty difficulty = Config::CURRENT_DIFFICULTY;
    Config::SELECTED_DIFFICULTY = difficulty;
    int unlocked = Config::GetDifficultyUnlockedLevel(difficulty);
    if (unlocked < 0) {
        // The stored difficulty is not open (a damaged profile): open on Normal.
        eng::Log::Warning("LevelSelect: the stored difficulty {} is locked; showing Normal",
                          static_cast<int>(difficulty));
        Config::SELECTED_DIFFICULTY = Config::LevelDifficulty::Normal;
    }
    // Read again because the difficulty may just have fallen back to Normal, and to get the value
    // capped at the last level. With ten levels a map, unlocked 23 opens map 2 at level 3, shown
    // as 3-4.
    unlocked = UnlockedOfSelected();
    Config::SELECTED_LEVEL = unlocked % Config::LEVELS_PER_MAP;
    Config::SELECTED_MAP = unlocked / Config::LEVELS_PER_MAP;
    AudioManager::Instance().PlaySoundButton();
    // The three calls below would otherwise sound three times: once for the difficulty, once for
    // the level, and once more for the level that ChooseMap picks. SELECTED_MAP must already be
    // set, since ChooseLevel stores it as the current map.
    quiet_ = true;
    ChooseDifficulty(Config::SELECTED_DIFFICULTY);
    ChooseLevel(Config::SELECTED_LEVEL);
    ChooseMap(Config::SELECTED_MAP);
    quiet_ = false;
}

void LevelSelectPanel::Click() const {
    if (!quiet_) AudioManager::Instance().PlaySoundButton();
}

// A negative result means the difficulty is locked, and the cap lets it through unchanged.
int LevelSelectPanel::UnlockedOfSelected() const {
    const int unlocked = Config::GetDifficultyUnlockedLevel(Config::SELECTED_DIFFICULTY);
    // An old profile may hold the level after the last one: that stands for the last level.
    return std::min(unlocked, Config::MAX_LEVEL - 1);
}

// The level is its place within the selected map, not its global number. A level outside the
// stored list counts as having no stars.
int LevelSelectPanel::StarsOf(int level) const {
    const std::vector<int> stars =
        Config::GetMapStar(Config::SELECTED_MAP, static_cast<int>(Config::SELECTED_DIFFICULTY));
    return level >= 0 && level < static_cast<int>(stars.size()) ? stars[static_cast<size_t>(level)] : 0;
}

void LevelSelectPanel::ChooseDifficulty(Config::LevelDifficulty difficulty) {
    Click();
    // A locked difficulty leaves before anything is changed, so the grid and the highlighted
    // button stay on the earlier choice.
    if (Config::GetDifficultyUnlockedLevel(difficulty) < 0) {
        UIManager::Instance().SetNotice("Difficulty Locked");
        eng::Log::Info("Difficulty Locked");
        return;
    }
    // Only the shown difficulty changes here. CURRENT_* keeps the earlier pick until ChooseLevel
    // runs, so a grid of another difficulty has no level marked as selected.
    Config::SELECTED_DIFFICULTY = difficulty;
    const std::pair<const eng::Handle<eng::Button>*, Config::LevelDifficulty> buttons[] = {
        {&normalBtn, Config::LevelDifficulty::Normal},
        {&hardBtn, Config::LevelDifficulty::Hard},
        {&hellBtn, Config::LevelDifficulty::Hell}};
    for (const auto& [button, d] : buttons) {
        eng::Button* b = button->Get();
        SetActive(Child(b ? &b->gameObject() : nullptr, "Select"), d == difficulty);
    }
    UpdateCurrentLevels();
}

void LevelSelectPanel::ChooseLevel(int level) {
    Click();
    // The pick is stored before anything below reads it: GetCurrentQuestSet takes no level, and
    // the "Select" mark in UpdateCurrentLevels needs the current map and difficulty to match the
    // shown ones.
    Config::SELECTED_LEVEL = level;
    Config::CURRENT_LEVEL = level;
    Config::CURRENT_MAP = Config::SELECTED_MAP;
    Config::CURRENT_DIFFICULTY = Config::SELECTED_DIFFICULTY;
    if (const LevelStarQuest* quests = AssetsManager::Instance().GetCurrentQuestSet()) {
        const int stars = StarsOf(level);
        for (size_t k = 0; k < questStars.size(); ++k) SetActive(questStars[k].Get(), static_cast<int>(k) < stars);
        const eng::Handle<eng::Text>* texts[] = {&quest1Txt, &quest2Txt, &quest3Txt};
        for (size_t k = 0; k < 3 && k < quests->questDetails.size(); ++k)
            SetText(*texts[k], quests->questDetails[k].questDetail());
    }
    UpdateCurrentLevels();
    UpdateReward();
}

void LevelSelectPanel::ChooseMap(int map) {
    if (eng::Button* b = nextMapBtn.Get()) b->gameObject().SetActive(map < Maps() - 1);
    if (eng::Button* b = previouseMapBtn.Get()) b->gameObject().SetActive(map > 0);
    Config::SELECTED_MAP = map;
    const int unlocked = UnlockedOfSelected();
    // An earlier map than the newest open one picks its last level, and the newest map picks the
    // newest level. With unlocked at 23 and ten levels a map, map 1 picks level 9 and map 2 picks
    // level 3. Map 3 picks nothing, so it can be looked at while the stored level stays as it was.
    if (map < unlocked / Config::LEVELS_PER_MAP) ChooseLevel(Config::LEVELS_PER_MAP - 1);
    else if (map == unlocked / Config::LEVELS_PER_MAP) ChooseLevel(unlocked % Config::LEVELS_PER_MAP);
    // The fourth and eighth levels of the later maps are a run and a kill-all level.
    SetIcon(iconLvl4, map > 0 ? runIcon : normalIcon);
    SetIcon(iconLvl8, map > 0 ? survivalIcon : normalIcon);
    // ChooseLevel has already redrawn the grid for an open map, but a map beyond the unlocked
    // level made no pick and is drawn only by this call.
    UpdateCurrentLevels();
}

void LevelSelectPanel::NextMap() {
    Click();
    // The arrow is hidden on the last map, but the method is public, so the bound is checked here
    // too.
    if (Config::SELECTED_MAP >= Maps() - 1) return;
    Config::SELECTED_MAP = Config::SELECTED_MAP + 1;
    ChooseMap(Config::SELECTED_MAP);
}

void LevelSelectPanel::PreviousMap() {
    Click();
    if (Config::SELECTED_MAP <= 0) return;
    Config::SELECTED_MAP = Config::SELECTED_MAP - 1;
    ChooseMap(Config::SELECTED_MAP);
}

// Returns null for a place outside the group's children and for a child that has no Button
// component.
eng::Button* LevelSelectPanel::LevelButton(int level) const {
    eng::GameObject* group = levelsGroup.Get();
    if (!group || level < 0 || level >= group->transform().childCount()) return nullptr;
    return group->transform().GetChild(level)->gameObject().GetComponent<eng::Button>();
}

void LevelSelectPanel::UpdateCurrentLevels() {
    const int map = Config::SELECTED_MAP;
    const int difficulty = static_cast<int>(Config::SELECTED_DIFFICULTY);
    SetText(mapName, fmt::format("MAP {}", map + 1));
    const std::vector<int> stars = Config::GetMapStar(map, difficulty);
    if (StarMapQuest* quest = starMapQuest.Get()) quest->Load(map, difficulty);
    const AvatarMap* avatar = AssetsManager::Instance().GetAvatarMap(map, difficulty);
    if (eng::Image* image = avatarBoss.Get()) image->sprite = avatar ? avatar->sprite : "";
    SetText(bossName, avatar ? avatar->name : "");

    const int unlocked = UnlockedOfSelected();
    // SELECTED_LEVEL is only a place within a map and keeps its value while the player pages or
    // changes difficulty. Without this check, a pick of 2-5 would also mark 4-5 on a locked map.
    const bool currentMap =
        map == Config::CURRENT_MAP && Config::SELECTED_DIFFICULTY == Config::CURRENT_DIFFICULTY.Get();
    eng::GameObject* group = levelsGroup.Get();
    if (!group) return;
    for (eng::Transform* child : group->transform().children()) {
        eng::GameObject& button = child->gameObject();
        const int k = child->GetSiblingIndex();
        if (auto* label = Child(&button, "LevelTxt") ? Child(&button, "LevelTxt")->GetComponent<eng::Text>() : nullptr)
            label->text = fmt::format("{}-{}", map + 1, k + 1);
        // Both sides are global level numbers. With unlocked at 23 on map 2, place 3 is 23 and
        // open, while place 4 is 24 and locked; on map 1 all ten places are open. A negative
        // unlocked value would lock every level.
        const bool locked = unlocked < k + map * Config::LEVELS_PER_MAP;
        if (auto* b = button.GetComponent<eng::Button>()) b->interactable = !locked;
        const int earned = k < static_cast<int>(stars.size()) ? stars[static_cast<size_t>(k)] : 0;
        // A locked level shows no stars, even if the profile holds some for it.
        ShowFirst(Child(&button, "ActiveStars"), locked ? 0 : earned);
        SetActive(Child(&button, "Select"), currentMap && k == Config::SELECTED_LEVEL);
    }
}

void LevelSelectPanel::UpdateReward() {
    const int stars = StarsOf(Config::SELECTED_LEVEL);
    const int base = Config::CalculateLevelReward();
    // No stars stands for a level not yet cleared, which shows the full gold. Otherwise the share
    // is cut down to a whole number: a base of 255 shows 255 before the first clear and 25 after
    // it.
    const int gold = stars == 0 ? base : static_cast<int>(static_cast<float>(base) * kReplayFactor);
    SetText(amountReward, fmt::format("{}", gold));

    // The first clear's fragments, looked up as the win screen pays them.
    const int global = Config::SELECTED_LEVEL + Config::SELECTED_MAP * Config::LEVELS_PER_MAP;
    const AssetsManager& assets = AssetsManager::Instance();
    const RewardWin* reward = assets.GetRewardWin(global, static_cast<int>(Config::SELECTED_DIFFICULTY));
    // A missing reward, a negative fragId and an unknown character all end in a null hero, which
    // the code below treats as no fragments to show.
    const ScriptableCharacter* hero = reward && reward->fragId >= 0 ? assets.GetCharacterByID(reward->fragId) : nullptr;
    FragmentCharacter* tile = fragmentCharacter.Get();
    eng::Transform* box = tile ? tile->transform().parent() : nullptr;
    // The tile's parent is switched rather than the tile, so whatever else sits in that box
    // disappears with it on a replay.
    if (box) box->gameObject().SetActive(stars == 0 && hero);
    // A hero is found only through a reward, so reward needs no null check of its own before its
    // amount is read.
    if (tile && stars == 0 && hero)
        tile->Setup(GetRaritySpriteByTier(static_cast<int>(hero->tier)), reward->amount, *hero);
    ShowHero();
}

// Shows the equipped hero, not the one whose fragments the level pays. An unknown hero id leaves
// the model as it is.
void LevelSelectPanel::ShowHero() {
    const ScriptableCharacter* hero = AssetsManager::Instance().GetCharacterByID(Config::EQUIPPED_CHARACTER);
    eng::SkeletonGraphic* model = skeletalGraphic.Get();
    if (!hero || !model) return;
    // The order matters: the skeleton name is set before Initialize, and the composer gets this
    // hero's skin lists before it is told to update, so it does not work from the lists of a hero
    // shown earlier.
    model->skeletonDataName = hero->skeletalData;
    model->Initialize(true);
    if (auto* skins = model->GetComponent<CharacterMixAndMatch>()) {
        skins->characterSkins = hero->characterSkins;
        skins->gunSkins = hero->gunSkins;
        skins->UpdateCharacterSkin(0, 0, "");
    }
}

std::string LevelSelectPanel::GetRaritySpriteByTier(int tier) const {
    switch (tier) {
    case static_cast<int>(Tier::S): return sFrame;
    case static_cast<int>(Tier::A): return aFrame;
    case static_cast<int>(Tier::B): return bFrame;
    case static_cast<int>(Tier::C): return cFrame;
    default: return "";
    }
}

void LevelSelectPanel::OpenSelectCharacterPanel() {
    // The hero is picked on the roster, whose start button plays the stored level (and counts the play).
    UIManager::Instance().ShowCharacterSelectPanel(true);
}

ENG_REGISTER_COMPONENT(LevelSelectPanel, &LevelSelectPanel::Reflect);

} // namespace game
