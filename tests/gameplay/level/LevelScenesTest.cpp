// Every level scene of the build list (and the trial scene) holds what the level run needs, checked as
// a table of rules over the scenes as the loader builds them (not woken, so nothing runs).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/pool/ObjectPooler.h"
#include "enemies/common/EnemyBase.h"
#include "enemies/common/EnemyRoom.h"
#include "engine/camera/CameraRooms.h"
#include "engine/camera/CameraNumericBoundaries.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneLoader.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "gameplay/hero/PlayerStats.h"
#include "gameplay/level/CameraController.h"
#include "gameplay/level/GameManager.h"
#include "gameplay/level/Pit.h"

namespace {

using game::GameManager;
using game::GameMode;

// The objects of a built scene, depth first, and the few the rules look at.
struct SceneView {
    std::string name;
    int number = -1; // the level number; -1 for the trial scene
    std::vector<eng::GameObject*> objects;

    template <class T> std::vector<T*> All() const {
        std::vector<T*> out;
        for (eng::GameObject* go : objects)
            for (T* c : go->GetComponents<T>()) out.push_back(c);
        return out;
    }
    template <class T> int IndexOf() const {
        for (size_t i = 0; i < objects.size(); ++i)
            if (objects[i]->GetComponent<T>()) return static_cast<int>(i);
        return -1;
    }
    std::vector<eng::GameObject*> Tagged(const std::string& tag) const {
        std::vector<eng::GameObject*> out;
        for (eng::GameObject* go : objects)
            if (go->CompareTag(tag)) out.push_back(go);
        return out;
    }
    eng::GameObject* MainCamera() const {
        auto cams = Tagged("MainCamera");
        return cams.size() == 1 ? cams[0] : nullptr;
    }
};

void Collect(eng::GameObject& go, std::vector<eng::GameObject*>& out) {
    out.push_back(&go);
    for (eng::Transform* child : go.transform().children()) Collect(child->gameObject(), out);
}

// The kill zone's top edge at the lowest the camera can go, in world units.
float KillZoneTop(const SceneView& s) {
    eng::GameObject* cam = s.MainCamera();
    auto* bounds = cam->GetComponent<eng::CameraNumericBoundaries>();
    auto* zone = cam->GetComponent<eng::BoxCollider2D>();
    const float lowestCentre = bounds->bottomBoundary + cam->GetComponent<eng::Camera>()->orthographicSize;
    return lowestCentre + zone->offset().y + zone->size().y / 2;
}

// The top of the ground under a point, if a ground box lies under it.
bool GroundUnder(const SceneView& s, eng::Vector3 p, float& top) {
    const int groundLayer = eng::Engine::Get().NameToLayer("Ground");
    bool found = false;
    for (auto* box : s.All<eng::BoxCollider2D>()) {
        eng::GameObject& go = box->gameObject();
        if (go.layer() != groundLayer || box->isTrigger()) continue;
        const eng::Vector3 c = go.transform().position();
        const eng::Vector3 size = go.transform().lossyScale();
        const float half = box->size().x * size.x / 2;
        const float t = c.y + box->size().y * size.y / 2;
        if (p.x >= c.x - half && p.x <= c.x + half && t <= p.y + 0.01f && (!found || t > top)) {
            top = t;
            found = true;
        }
    }
    return found;
}

// The x of the level's finish line (the first one), or +infinity.
float FinishX(const SceneView& s) {
    auto finishes = s.Tagged("Finish");
    return finishes.empty() ? std::numeric_limits<float>::infinity() : finishes[0]->transform().position().x;
}

// The level number's kill-all and auto-run rules (maps 2 to 5 only).
bool KillAllLevel(const SceneView& s) { return s.number >= 0 && s.number / 10 > 0 && s.number % 10 == 7; }
bool RunLevel(const SceneView& s) { return s.number >= 0 && s.number / 10 > 0 && s.number % 10 == 3; }

struct Rule {
    const char* name;
    std::function<std::string(const SceneView&)> check; // empty when the rule holds, else what is wrong
};

const std::vector<Rule>& Rules() {
    static const std::vector<Rule> rules = {
        {"one level controller, with the three pooled objects it shows",
         [](const SceneView& s) -> std::string {
             auto gms = s.All<GameManager>();
             if (gms.size() != 1) return fmt::format("{} controllers", gms.size());
             game::ObjectPooler* pool = gms[0]->objectPooler.Get();
             if (!pool) return "no pool";
             for (const char* tag : {"DmgPopup", "HealPopup", "CoinDropInGame"}) {
                 bool has = false;
                 for (auto& item : pool->itemsToPool) has = has || game::PrefabTag(item.objectToPool.name) == tag;
                 if (!has) return fmt::format("the pool has no \"{}\"", tag);
             }
             return {};
         }},
        {"one hero body, listed after the controller",
         [](const SceneView& s) -> std::string {
             if (s.All<game::PlayerStats>().size() != 1) return "not exactly one hero body";
             if (s.IndexOf<game::PlayerStats>() < s.IndexOf<GameManager>())
                 return "the body would start before the set-up";
             if (!s.Tagged("Player").size()) return "no object tagged Player";
             return {};
         }},
        {"a main camera with the follow camera on the hero, the rig and its kill zone",
         [](const SceneView& s) -> std::string {
             eng::GameObject* cam = s.MainCamera();
             if (!cam || !cam->GetComponent<eng::Camera>()) return "no main camera";
             auto* follow = cam->GetComponent<eng::FollowCamera>();
             if (!follow || follow->cameraTargets.empty() || !follow->cameraTargets[0].target ||
                 !follow->cameraTargets[0].target->GetComponent<game::PlayerStats>())
                 return "the follow camera does not follow the hero";
             if (!cam->GetComponent<game::CameraController>()) return "no camera rig";
             auto* zone = cam->GetComponent<eng::BoxCollider2D>();
             if (!zone || !zone->isTrigger()) return "no kill zone";
             auto* bounds = cam->GetComponent<eng::CameraNumericBoundaries>();
             if (!bounds || !bounds->useBottomBoundary)
                 return "the camera has no floor, so the kill zone falls with the hero";
             return {};
         }},
        {"exactly one finish line",
         [](const SceneView& s) -> std::string {
             auto finishes = s.Tagged("Finish");
             if (finishes.size() != 1) return fmt::format("{} finish lines", finishes.size());
             auto* box = finishes[0]->GetComponent<eng::BoxCollider2D>();
             if (!box || !box->isTrigger()) return "the finish is no trigger";
             float top = 0;
             if (!GroundUnder(s, finishes[0]->transform().position(), top)) return "the finish stands over no ground";
             return {};
         }},
        {"every pit has a respawn point on ground above the kill zone",
         [](const SceneView& s) -> std::string {
             const float killTop = KillZoneTop(s);
             for (game::Pit* pit : s.All<game::Pit>()) {
                 if (!pit->respawnPoint) return fmt::format("{} has no respawn point", pit->gameObject().name());
                 const eng::Vector3 p = pit->respawnPoint->transform().position();
                 float top = 0;
                 if (p.y <= killTop)
                     return fmt::format("{}: respawn point inside the kill zone", pit->gameObject().name());
                 if (!GroundUnder(s, p, top) || p.y - top > 0.5f)
                     return fmt::format("{}: respawn point not standing on ground", pit->gameObject().name());
                 auto* box = pit->GetComponent<eng::BoxCollider2D>();
                 if (!box || !box->isTrigger()) return fmt::format("{} has no trigger", pit->gameObject().name());
                 const float bottom = pit->transform().position().y - box->size().y / 2;
                 if (bottom < killTop) return fmt::format("{} reaches into the kill zone", pit->gameObject().name());
             }
             return {};
         }},
        {"every room stands on the course between the start and the finish, with its camera area and blockers",
         [](const SceneView& s) -> std::string {
             const float finish = FinishX(s);
             for (game::EnemyRoom* room : s.All<game::EnemyRoom>()) {
                 const std::string name = room->gameObject().name();
                 auto* entrance = room->GetComponent<eng::BoxCollider2D>();
                 if (!entrance || !entrance->isTrigger()) return name + " has no entrance trigger";
                 const eng::Vector3 p = room->transform().position() + eng::Vector3{entrance->offset().x, 0, 0};
                 float top = 0;
                 if (!GroundUnder(s, p + eng::Vector3{0, 0.5f, 0}, top))
                     return name + ": its entrance stands over no ground";
                 if (p.x <= 0 || p.x >= finish) return name + ": its entrance is not between the start and the finish";
                 auto* area = room->GetComponent<eng::CameraRooms>();
                 if (!area || area->rooms.empty()) return name + " has no camera area";
                 if (!room->blockers) return name + " has no blockers";
                 if (room->blockers->activeSelf()) return name + ": its blockers are shown before the fight";
             }
             return {};
         }},
        {"every wave entry is an enemy of its room",
         [](const SceneView& s) -> std::string {
             for (game::EnemyRoom* room : s.All<game::EnemyRoom>()) {
                 int entries = 0;
                 for (const auto& wave : room->waves)
                     for (const auto& entry : wave.enemies) {
                         ++entries;
                         game::EnemyBase* enemy = entry.enemy.Get();
                         if (!enemy) return room->gameObject().name() + ": a wave entry names no enemy";
                         if (!enemy->transform().IsChildOf(&room->transform()))
                             return room->gameObject().name() + ": " + enemy->gameObject().name() +
                                 " is not under its room";
                         if (entry.delay < 0) return room->gameObject().name() + ": a negative delay";
                     }
                 if (entries == 0) return room->gameObject().name() + " has no enemies";
             }
             return {};
         }},
        {"at most one final room, the last along the course; map 1 is fought room by room to its final room",
         [](const SceneView& s) -> std::string {
             auto rooms = s.All<game::EnemyRoom>();
             int finals = 0;
             float last = -std::numeric_limits<float>::infinity(), finalX = 0;
             for (game::EnemyRoom* room : rooms) {
                 last = std::max(last, room->transform().position().x);
                 if (room->finalRoom) {
                     ++finals;
                     finalX = room->transform().position().x;
                 }
             }
             if (finals > 1) return fmt::format("{} final rooms", finals);
             if (finals == 1 && finalX < last) return "the final room is not the last room";
             if (s.number >= 0 && s.number < 10 && (rooms.size() < 2 || finals != 1)) return "not a fought level";
             return {};
         }},
        {"the kill-all room first, and no room in an auto-run level",
         [](const SceneView& s) -> std::string {
             auto rooms = s.All<game::EnemyRoom>();
             // The HUD counts the first room of a kill-all level: it is the one that wins the level.
             if (KillAllLevel(s) && !rooms.empty() && !rooms[0]->finalRoom)
                 return "the first room is not the final room";
             if (RunLevel(s) && !rooms.empty()) return "rooms would stop the auto-run";
             return {};
         }},
        {"auto-run exactly on the fourth level of maps 2 to 5",
         [](const SceneView& s) -> std::string {
             auto gms = s.All<GameManager>();
             if (gms.empty()) return "no controller";
             const bool run = RunLevel(s);
             if ((gms[0]->m_GameMode == GameMode::RUNNING) != run)
                 return run ? "should auto-run" : "should not auto-run";
             return {};
         }},
    };
    return rules;
}

class LevelScenes : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(eng::SceneLoader::LoadBuildList(engine, error)) << error;
    }
    std::unique_ptr<eng::Scene> Build(const std::string& name, std::string& error) {
        const std::string file = engine.dataDir() + "/scenes/" + name + ".json";
        return eng::SceneLoader::BuildScene(file, name, engine.GetBuildIndexByName(name), error);
    }
    eng::Engine engine{{.headless = true, .dataDir = GAME_SOURCE_DIR "/data"}};
};

TEST_F(LevelScenes, EveryLevelOfTheBuildListKeepsTheLevelRules) {
    std::vector<std::string> levels;
    for (const std::string& name : engine.buildList())
        if (name.rfind("Level ", 0) == 0 || name == "TryHero") levels.push_back(name);
    ASSERT_EQ(levels.size(), 51u) << "fifty levels and the trial scene";

    for (const std::string& name : levels) {
        std::string error;
        std::unique_ptr<eng::Scene> scene = Build(name, error);
        ASSERT_TRUE(scene) << name << ": " << error;
        SceneView view;
        view.name = name;
        view.number = name == "TryHero" ? -1 : std::stoi(name.substr(6));
        for (eng::GameObject* root : scene->roots()) Collect(*root, view.objects);
        for (const Rule& rule : Rules()) {
            const std::string wrong = rule.check(view);
            EXPECT_TRUE(wrong.empty()) << name << " — " << rule.name << ": " << wrong;
        }
    }
}

TEST_F(LevelScenes, TheOtherScenesOfTheBuildListLoad) {
    for (const char* name : {"Splash", "Main"}) {
        std::string error;
        EXPECT_TRUE(Build(name, error)) << name << ": " << error;
    }
}

} // namespace
