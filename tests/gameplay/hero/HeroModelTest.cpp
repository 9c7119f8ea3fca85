// The hero model on its own: the body animation and effects the model shows for each body state, the
// one-shots on their tracks, and the skin composition of the eight heroes' models.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/data/AssetCatalogue.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/hero/CharacterMixAndMatch.h"
#include "gameplay/hero/ModelStates.h"

namespace hero_test {
namespace {

using game::CharacterMixAndMatch;
using game::ModelStates;
using BodyState = ModelStates::BodyState;

// No level or hero body is built: tests set the model's state or call it directly. Each test gets
// its own fixture, and so its own engine and models.
class HeroModelTest : public ::testing::Test {
protected:
    // A failed load is reported, but the null is still returned, so a caller can stop on it as the
    // test over all heroes does.
    eng::GameObject* Model(const std::string& prefab = "Hero_Ricky", eng::Transform* parent = nullptr) {
        eng::GameObject* go = eng::SceneLoader::Instantiate(prefab, parent);
        EXPECT_NE(go, nullptr) << prefab;
        return go;
    }
    static eng::AnimationState& State(eng::GameObject& model) {
        return *model.GetComponent<eng::SkeletonAnimation>()->state();
    }
    // Three situations read as "": no entry, an entry without an animation, and the empty
    // animation that fades a track out. A test that must tell them apart asks GetCurrent itself.
    static std::string OnTrack(eng::GameObject& model, int track) {
        eng::TrackEntryPtr e = State(model).GetCurrent(track);
        return e && e->animation() && !e->IsEmptyAnimation() ? e->animation()->name : "";
    }
    // What a slot of the model shows now ("" for nothing).
    static std::string Shown(eng::SkeletonPlayer& player, const std::string& slot) {
        // A slot the skeleton lacks and a slot with no attachment give the same answer.
        eng::Slot* s = player.skeleton()->FindSlot(slot);
        return s && s->attachment ? s->attachment->name : "";
    }
    // The models name physics layers (the gun's masks, its projectiles' layer), which the build list gives.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(eng::SceneLoader::LoadBuildList(engine, error)) << error;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame();
    }

    eng::Engine engine{{.headless = true, .dataDir = GAME_SOURCE_DIR "/data"}};
};

TEST_F(HeroModelTest, BodyStatesPlayTheirLoopsAndPuffs) {
    eng::GameObject* model = Model();
    auto* states = model->GetComponent<ModelStates>();
    eng::ParticleSystem* puff = states->jumpPS.Get();
    eng::ParticleSystem* dust = states->runPS.Get();
    ASSERT_TRUE(puff && dust);
    Frames(1);
    EXPECT_EQ(OnTrack(*model, 0), "idle") << "the model's own starting animation";

    // Each row is a transition from the row above, so the order is part of the expectation.
    struct Step {
        BodyState to;
        const char* animation;
        bool loops;
        bool puffs;
        float dustRate;
    };
    // The puff belongs to entering or leaving the jump, not to a state as such: idle puffs here
    // only because it follows a jump. Dust is on only in the two running states.
    const Step steps[] = {
        {BodyState::RunningFwd, "run-forward", true, false, 1},
        {BodyState::Jump, "jump", true, true, 0}, // take-off
        {BodyState::Idle, "idle", true, true, 0}, // landing
        {BodyState::RunningBwd, "run-backward", true, false, 1},
        {BodyState::Jump, "jump", true, true, 0},
        {BodyState::Dead, "dead", false, true, 0}, // killed in the air: the landing puff
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.animation);
        Frames(60); // any earlier puff is over
        // Without this check, a puff left over from the previous step could pass for one of this
        // step.
        ASSERT_FALSE(puff->isPlaying());
        // Setting the state only records it; the model changes animation and effects on the next
        // frame.
        states->bodyState = s.to;
        Frames(1);
        EXPECT_EQ(OnTrack(*model, 0), s.animation);
        EXPECT_EQ(State(*model).GetCurrent(0)->loop, s.loops);
        EXPECT_EQ(puff->isPlaying(), s.puffs);
        EXPECT_EQ(dust->emission.rateOverDistance, s.dustRate);
    }
}

TEST_F(HeroModelTest, AHeldStateDoesNotRestartItsLoop) {
    eng::GameObject* model = Model();
    auto* states = model->GetComponent<ModelStates>();
    states->bodyState = BodyState::RunningFwd;
    Frames(1);
    eng::TrackEntryPtr running = State(*model).GetCurrent(0);
    Frames(30);
    // Comparing the entry itself catches a restart of the same animation, which its name would not
    // show. The track time confirms it: 30 frames are about 0.5 s, so 0.4 leaves some slack.
    EXPECT_EQ(State(*model).GetCurrent(0), running);
    EXPECT_GT(running->trackTime(), 0.4f);
}

TEST_F(HeroModelTest, OneShotsPlayOnTheirTracksAndFadeBack) {
    eng::GameObject* model = Model();
    auto* states = model->GetComponent<ModelStates>();
    // The one-shots start inside the call, so the checks below need no frame in between.
    states->PlayAttackAnim();
    EXPECT_EQ(OnTrack(*model, ModelStates::kShootTrack), "shoot");
    EXPECT_EQ(OnTrack(*model, ModelStates::kAimTrack), "aim");
    eng::TrackEntryPtr shoot = State(*model).GetCurrent(ModelStates::kShootTrack);
    EXPECT_EQ(shoot->mixDuration, 0);
    EXPECT_EQ(shoot->attachmentThreshold, 1);
    // The fade back is queued together with the shot as an empty animation, so no later call is
    // needed to clear the track.
    ASSERT_NE(shoot->next(), nullptr);
    EXPECT_TRUE(shoot->next()->IsEmptyAnimation());
    EXPECT_EQ(shoot->next()->mixDuration, ModelStates::kFadeOutMix);

    // Three frames are 0.05 s, short of the 0.1 s before the fade, so the shot must still be the
    // current entry when the hit arrives.
    Frames(3);
    states->PlayGetHitAnim();
    EXPECT_EQ(State(*model).GetCurrent(ModelStates::kShootTrack), shoot) << "a hit leaves the shot alone";
    EXPECT_EQ(OnTrack(*model, ModelStates::kGetHitTrack), "get-hit");
    states->PlayGrenadeAnim();
    EXPECT_EQ(OnTrack(*model, ModelStates::kGrenadeTrack), "grenade");
    // The skill shares the shot's track and replaces it, while the hit and the grenade have tracks
    // of their own.
    states->PlaySkillAnim();
    EXPECT_EQ(OnTrack(*model, ModelStates::kShootTrack), "skill");

    Frames(60); // 0.1 s to the fade, 0.5 s of fade
    for (int track :
         {ModelStates::kShootTrack, ModelStates::kAimTrack, ModelStates::kGrenadeTrack, ModelStates::kGetHitTrack})
        EXPECT_EQ(OnTrack(*model, track), "") << "track " << track;
    // The base loop on track 0 has gone on underneath and is what remains once the one-shots are
    // over.
    EXPECT_EQ(OnTrack(*model, 0), "idle");
}

// ---------------------------------------------------------------- skins

class SkinTest : public HeroModelTest {
protected:
    // Passing true includes inactive objects in the search, which the test with the switched-off
    // shelf depends on.
    CharacterMixAndMatch& Mixer(eng::GameObject& model) {
        return *model.GetComponentInChildren<CharacterMixAndMatch>(true);
    }
    eng::SkeletonAnimation& Skeleton(eng::GameObject& model) { return *model.GetComponent<eng::SkeletonAnimation>(); }
};

// Both numbers are zero-based positions in the model's lists, so skin 2 shows body-3 and stage 4
// shows ricky-gun-5.
TEST_F(SkinTest, ComposesTheSkinAndTheGunSkin) {
    eng::GameObject* model = Model();
    eng::SkeletonAnimation& anim = Skeleton(*model);
    struct Case {
        const char* what;
        int skin;
        int gun;
        const char* body;
        const char* hat;
        const char* weapon;
    };
    // An unusable number drops only its own part: skin 9 falls back to the default body but keeps
    // the gun, and stage -1 shows no weapon but keeps the skin.
    const Case cases[] = {
        {"skin 2 with stage 4", 2, 4, "body-3", "hat-3", "ricky-gun-5"},
        {"skin 0 with stage 0", 0, 0, "body-1", "", "ricky-gun-1"},
        {"a skin number outside the list keeps the gun", 9, 1, "body", "", "ricky-gun-2"},
        {"a negative stage keeps the skin", 3, -1, "body-4", "hat-4", ""},
    };
    // All rows run on one model, so each call must also remove what the last one put on: the final
    // row expects no weapon straight after ricky-gun-2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mixer(*model).UpdateCharacterSkin(c.skin, c.gun, "");
        ASSERT_NE(anim.skeleton()->skin(), nullptr);
        EXPECT_EQ(anim.skeleton()->skin()->name(), "character-combined");
        // Shown at once, without waiting for a frame; "body" is the default skin under everything.
        EXPECT_EQ(Shown(anim, "body"), c.body);
        EXPECT_EQ(Shown(anim, "hat"), c.hat);
        EXPECT_EQ(Shown(anim, "weapon"), c.weapon);
    }
}

TEST_F(SkinTest, SkinNamesMissingFromTheDataLeaveTheirPartOut) {
    eng::GameObject* model = Model();
    CharacterMixAndMatch& mixer = Mixer(*model);
    mixer.characterSkins = {"Skin/none"};
    // The gun list now has a single entry, so stage 0 gives the second gun: the list decides the
    // picture, not the number.
    mixer.gunSkins = {"Weapon/weapon2"};
    mixer.UpdateCharacterSkin(0, 0, "skin4-fx");
    EXPECT_EQ(Shown(Skeleton(*model), "body"), "body");
    EXPECT_EQ(Shown(Skeleton(*model), "weapon"), "ricky-gun-2");
    // The base skin is still built under its usual name although the listed skin was not found.
    EXPECT_EQ(mixer.characterSkin.name(), "character-base");
    EXPECT_EQ(OnTrack(*model, CharacterMixAndMatch::kMixFXTrack), "skin4-fx") << "the effect still applies";
}

TEST_F(SkinTest, MixEffectTrack) {
    eng::GameObject* model = Model();
    CharacterMixAndMatch& mixer = Mixer(*model);
    mixer.UpdateCharacterSkin(3, 0, "skin4-fx");
    ASSERT_EQ(OnTrack(*model, 10), "skin4-fx");
    EXPECT_TRUE(State(*model).GetCurrent(10)->loop);
    // An unknown name and an empty one differ: the first leaves the running effect alone, the
    // second clears it.
    mixer.UpdateCharacterSkin(3, 0, "no-such-effect");
    EXPECT_EQ(OnTrack(*model, 10), "skin4-fx") << "an unknown name leaves the track as it is";
    mixer.UpdateCharacterSkin(0, 0, "");
    EXPECT_EQ(OnTrack(*model, 10), "");
    Frames(1);
    // OnTrack already gave "" while the empty animation was in place; asking for the entry shows
    // that the track itself is free after one frame.
    EXPECT_EQ(State(*model).GetCurrent(10), nullptr) << "cleared with a mix of 0";
}

TEST_F(SkinTest, AMixEffectShowsItsPicturesAroundTheHeroUntilCleared) {
    // The effect's pictures belong to no skin the model wears; only the effect's timelines put them on.
    eng::GameObject* model = Model("Hero_Flamer");
    CharacterMixAndMatch& mixer = Mixer(*model);
    auto& anim = Skeleton(*model);
    mixer.UpdateCharacterSkin(2, 0, "");
    // Skin parts show at once, but the effect's pictures are set by its timelines, so they need
    // frames to appear and to go.
    Frames(2);
    EXPECT_EQ(Shown(anim, "fx-ring"), "");
    mixer.UpdateCharacterSkin(2, 0, "skin3-fx");
    Frames(2);
    EXPECT_EQ(Shown(anim, "fx-ring"), "skin3-fx-ring");
    EXPECT_EQ(Shown(anim, "fx-1"), "skin3-fx-1");
    mixer.UpdateCharacterSkin(3, 0, "skin4-fx");
    Frames(2);
    EXPECT_EQ(Shown(anim, "fx-1"), "skin4-fx-1") << "the next skin's effect replaces it";
    // Ending the effect is not enough: the slots it filled must be emptied too, or its last
    // pictures would stay around the hero.
    mixer.UpdateCharacterSkin(0, 0, "");
    Frames(2);
    EXPECT_EQ(Shown(anim, "fx-ring"), "");
    EXPECT_EQ(Shown(anim, "fx-1"), "");
}

TEST_F(SkinTest, TheSameCallGivesTheSamePicture) {
    eng::GameObject* model = Model();
    CharacterMixAndMatch& mixer = Mixer(*model);
    mixer.UpdateCharacterSkin(1, 3, "");
    // Held as a copy, so that the second composition cannot change what it is compared with.
    const auto first = Skeleton(*model).skeleton()->skin()->attachments();
    mixer.UpdateCharacterSkin(1, 3, "");
    const auto second = Skeleton(*model).skeleton()->skin()->attachments();
    ASSERT_EQ(first.size(), second.size());
    // With equal sizes, finding each slot of the first set in the second under the same attachment
    // name proves that the two sets match.
    for (const auto& [slot, attachment] : first) EXPECT_EQ(second.at(slot).name, attachment.name) << slot;
}

TEST_F(SkinTest, AModelNeverActivatedStillComposes) {
    eng::GameObject* shelf = engine.CreateGameObject("Shelf");
    // The shelf must be off before the model is created under it; otherwise the model would become
    // active and its creation hook would run.
    shelf->SetActive(false);
    eng::GameObject* model = Model("Hero_Shorty", &shelf->transform());
    CharacterMixAndMatch& mixer = Mixer(*model);
    // Guards the premise: with the reference still unset, UpdateCharacterSkin has to find the
    // skeleton itself.
    ASSERT_FALSE(mixer.skeletalAnimation) << "its creation hook has not run";
    mixer.UpdateCharacterSkin(2, 1, "");
    EXPECT_EQ(Shown(Skeleton(*model), "hat"), "hat-3");
    EXPECT_EQ(Shown(Skeleton(*model), "weapon"), "shorty-gun-2");
}

TEST_F(SkinTest, AUIGraphicIsUsedBeforeAWorldAnimation) {
    // Both skeleton components sit on one object and use the same data, so only the mixer's choice
    // can make their pictures differ.
    eng::GameObject* tile = eng::SceneLoader::InstantiateJson(eng::Json::parse(R"({"name": "Tile", "components": [
        {"type": "SkeletonAnimation", "skeletonData": "Snup_SkeletonData"},
        {"type": "SkeletonGraphic", "skeletonData": "Snup_SkeletonData"},
        {"type": "CharacterMixAndMatch", "characterSkins": ["Skin/skin1", "Skin/skin2", "Skin/skin3", "Skin/skin4"],
         "gunSkins": ["Weapon/weapon1"]}]})"));
    ASSERT_NE(tile, nullptr);
    Mixer(*tile).UpdateCharacterSkin(1, 0, "");
    EXPECT_EQ(Shown(*tile->GetComponent<eng::SkeletonGraphic>(), "body"), "body-2");
    // Still the default skin's body, as nothing was composed onto this skeleton.
    EXPECT_EQ(Shown(*tile->GetComponent<eng::SkeletonAnimation>(), "body"), "body")
        << "the world animation is left alone";
}

TEST_F(SkinTest, EveryHeroModelCarriesItsSkinsAndEffects) {
    game::AssetCatalogue catalogue;
    std::string error;
    ASSERT_TRUE(catalogue.LoadAll(GAME_SOURCE_DIR "/data/assets", error)) << error;
    // Also keeps the loop below from passing on an empty list.
    ASSERT_EQ(catalogue.charactersList.size(), 8u);
    for (const game::ScriptableCharacter& hero : catalogue.charactersList) {
        SCOPED_TRACE(hero.characterName);
        eng::GameObject* model = Model(hero.characterTemplate);
        ASSERT_NE(model, nullptr);
        ASSERT_NE(model->GetComponent<ModelStates>(), nullptr);
        auto& anim = Skeleton(*model);
        ASSERT_TRUE(anim.valid());
        // The catalogue and the model must name the same skeleton data, since the skin and effect
        // names checked next come from the catalogue but are looked up in the model's skeleton.
        EXPECT_EQ(anim.skeletonDataName, hero.skeletalData);
        for (const std::string& skin : hero.characterSkins)
            EXPECT_NE(anim.skeletonData()->FindSkin(skin), nullptr) << skin;
        for (const std::string& gun : hero.gunSkins) EXPECT_NE(anim.skeletonData()->FindSkin(gun), nullptr) << gun;
        for (const std::string& fx : hero.mixFX) {
            // An empty name is allowed and stands for a skin without an effect.
            if (!fx.empty()) { EXPECT_NE(anim.skeletonData()->FindAnimation(fx), nullptr) << fx; }
        }
        // These references are set on the model, not in the catalogue, so each has to resolve in
        // this hero's own skeleton.
        auto* states = model->GetComponent<ModelStates>();
        for (const eng::AnimationRef* a :
             {&states->idle, &states->runFwd, &states->runBwd, &states->jump, &states->dead, &states->aim,
              &states->shoot, &states->skill, &states->grenade, &states->getHit})
            EXPECT_NE(anim.FindAnimation(*a), nullptr) << a->name;
        EXPECT_NE(model->transform().Find("DefaultTarget"), nullptr);
        EXPECT_NE(model->transform().Find("BulletSpawnPoint"), nullptr);
        // Removed at once rather than at the end of a frame, so only one hero model exists at a
        // time.
        engine.DestroyImmediate(model);
    }
}

} // namespace
} // namespace hero_test
