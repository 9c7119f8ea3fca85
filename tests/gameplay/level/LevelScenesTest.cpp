// Every level scene of the build list (and the trial scene) holds what the level run needs, checked as
// a table of rules over the scenes as the loader builds them (not woken, so nothing runs).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/pool/ObjectPooler.h"
#include "enemies/bosses/BossBase.h"
#include "enemies/common/EnemyBase.h"
#include "enemies/common/EnemyRoom.h"
#include "engine/camera/CameraRooms.h"
#include "engine/camera/CameraNumericBoundaries.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneLoader.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "gameplay/hero/PlayerJump.h"
#include "gameplay/hero/PlayerMovement.h"
#include "gameplay/hero/PlayerStats.h"
#include "gameplay/level/CameraController.h"
#include "gameplay/level/GameManager.h"
#include "gameplay/level/Pit.h"
#include "gameplay/world/AutoMovingPlatform.h"
#include "gameplay/world/AutoMovingTrap.h"
#include "gameplay/world/Collectible.h"
#include "gameplay/world/HiddenRoom.h"
#include "gameplay/world/ManualMovingPlatform.h"
#include "gameplay/world/Spring.h"
#include "gameplay/world/SupplyCrate.h"

namespace {

using game::GameManager;
using game::GameMode;

// The objects of a built scene, depth first, and the few the rules look at.
struct SceneView {
    std::string name;
    // Levels count from 0 across the maps, so number / 10 is the map and number % 10 the level
    // within it.
    int number = -1; // the level number; -1 for the trial scene
    // Plain pointers into the scene, which has to stay alive as long as the view is used.
    std::vector<eng::GameObject*> objects;

    template <class T> std::vector<T*> All() const {
        std::vector<T*> out;
        for (eng::GameObject* go : objects)
            for (T* c : go->GetComponents<T>()) out.push_back(c);
        return out;
    }
    // Gives a position in the depth-first list, which the rules use to compare which of two
    // objects is listed first. It is -1 when no object has the component.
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
    // Null for no camera and also for several, so the camera rule rejects both with one test.
    eng::GameObject* MainCamera() const {
        auto cams = Tagged("MainCamera");
        return cams.size() == 1 ? cams[0] : nullptr;
    }
};

// Puts a parent before its children and keeps siblings in order. The rules about which object
// comes first depend on that.
void Collect(eng::GameObject& go, std::vector<eng::GameObject*>& out) {
    out.push_back(&go);
    for (eng::Transform* child : go.transform().children()) Collect(child->gameObject(), out);
}

// The kill zone's top edge at the lowest the camera can go, in world units.
float KillZoneTop(const SceneView& s) {
    eng::GameObject* cam = s.MainCamera();
    auto* bounds = cam->GetComponent<eng::CameraNumericBoundaries>();
    auto* zone = cam->GetComponent<eng::BoxCollider2D>();
    // The boundary limits the lower edge of the view, and the camera's centre is half a view
    // height above it. A boundary of -6 with size 5 puts the centre at -1; a zone 4 high with
    // offset -11 then has its top at -1 - 11 + 2 = -10.
    const float lowestCentre = bounds->bottomBoundary + cam->GetComponent<eng::Camera>()->orthographicSize;
    return lowestCentre + zone->offset().y + zone->size().y / 2;
}

// The top of the ground under a point, if a ground box lies under it.
bool GroundUnder(const SceneView& s, eng::Vector3 p, float& top) {
    const int groundLayer = eng::Engine::Get().NameToLayer("Ground");
    bool found = false;
    for (auto* box : s.All<eng::BoxCollider2D>()) {
        eng::GameObject& go = box->gameObject();
        // Triggers are left out because the hero falls through them.
        if (go.layer() != groundLayer || box->isTrigger()) continue;
        const eng::Vector3 c = go.transform().position();
        const eng::Vector3 size = go.transform().lossyScale();
        const float half = box->size().x * size.x / 2;
        const float t = c.y + box->size().y * size.y / 2;
        // Keeps the highest top that is not above the point, and the 0.01 lets a point lying right
        // on the ground count. For a point at height 1 with tops at -3, 0 and 2, the answer is 0.
        // The value in top is changed only when something is found.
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
    // With infinity in place of a missing finish, no room counts as lying beyond it. The finish
    // rule reports the missing line itself.
    return finishes.empty() ? std::numeric_limits<float>::infinity() : finishes[0]->transform().position().x;
}

// What is wrong with a point a moving object passes, or empty: outside the camera's side bounds or down
// in the kill zone.
std::string OutOfBounds(const SceneView& s, const eng::GameObject* point, const std::string& what) {
    // Handles the missing point first, so callers can pass an empty handle's null straight in and
    // get a message for it.
    if (!point) return what + " has no such point";
    const eng::Vector3 p = point->transform().position();
    const auto* bounds = s.MainCamera()->GetComponent<eng::CameraNumericBoundaries>();
    // A side counts only when its boundary is switched on, since an unused one may hold any value.
    if ((bounds->useLeftBoundary && p.x < bounds->leftBoundary) ||
        (bounds->useRightBoundary && p.x > bounds->rightBoundary))
        return fmt::format("{}: x {} is outside the level", what, p.x);
    if (p.y <= KillZoneTop(s)) return fmt::format("{}: y {} is in the kill zone", what, p.y);
    return {};
}

// The level number's kill-all and auto-run rules (maps 2 to 5 only).
bool KillAllLevel(const SceneView& s) { return s.number >= 0 && s.number / 10 > 0 && s.number % 10 == 7; }
// 13 is map 1, level 3 and counts, while 3 belongs to map 0 and does not. The trial scene's -1 is
// excluded by the first test.
bool RunLevel(const SceneView& s) { return s.number >= 0 && s.number / 10 > 0 && s.number % 10 == 3; }

// What the hero's body, at its base stats, can jump: the ground jump and its air jumps, each taken at the
// top of the one before, at full running speed.
struct JumpReach {
    // Launch is the upward speed a jump gives and gravity a positive pull, both in world units and
    // seconds.
    float speed = 0, launch = 0, gravity = 0;
    int jumps = 1;
    // A jump a player makes without pixel-perfect timing: this share of the highest and the longest.
    static constexpr float kHeightShare = 0.85f;
    static constexpr float kDistanceShare = 0.7f;

    // One jump rises launch² / (2 * gravity), and each air jump adds the same again from the top.
    // Launch 10, gravity 20 and two jumps give 2 * 100 / 40 = 5.
    float Highest() const { return jumps * launch * launch / (2 * gravity); }
    // Can the hero land dh higher (lower when negative) after crossing d of empty ground?
    bool Reaches(float d, float dh) const {
        // Besides limiting the height, this keeps the root below real: past this line dh is less
        // than Highest.
        if (dh > kHeightShare * Highest()) return false;
        // Time going up through all the jumps, then the fall from the highest point to the
        // landing. With the numbers above and dh = 0 that is 1 + 0.71 = 1.71 seconds; at speed 6
        // and a share of 0.7 the hero may cross about 7.2 units.
        const float airTime = jumps * launch / gravity + std::sqrt(2 * (Highest() - dh) / gravity);
        return d <= kDistanceShare * speed * airTime;
    }
};

// Fills in the reach from the components of the hero in the scene, so a change to its speed, jump
// or mass is measured against every level. False means there is nothing to calculate with.
bool HeroReach(const SceneView& s, JumpReach& reach) {
    auto bodies = s.All<game::PlayerStats>();
    if (bodies.size() != 1) return false;
    eng::GameObject& hero = bodies[0]->gameObject();
    auto* jump = hero.GetComponent<game::PlayerJump>();
    auto* move = hero.GetComponent<game::PlayerMovement>();
    auto* body = hero.GetComponent<eng::Rigidbody2D>();
    if (!jump || !move || !body || body->mass() <= 0) return false;
    reach.speed = move->maxSpeed;
    // The jump force acts as a single impulse, so dividing it by the mass gives a speed.
    reach.launch = static_cast<float>(jump->jumpForce) / body->mass();
    reach.gravity = std::abs(eng::Physics2D::gravity().y) * body->gravityScale();
    reach.jumps = 1 + jump->airJumpsCount;
    // Highest and Reaches divide by gravity, so a body without any must be refused here.
    return reach.gravity > 0 && reach.launch > 0;
}

// Shown once the scene is loaded: the object and all its parents are active (a scene built by the loader
// and not loaded yet answers false to activeInHierarchy).
bool ShownAtStart(const eng::GameObject& go) {
    for (const eng::Transform* t = &go.transform(); t; t = t->parent())
        if (!t->gameObject().activeSelf()) return false;
    return true;
}

// A stretch of ground the hero can stand on: [x0, x1] at height top.
struct Surface {
    float x0 = 0, x1 = 0, top = 0;
    std::string name;
    // The band runs from just below the top to 0.6 above it, because objects have their origin at
    // different heights. A top at 2 holds points from 1.99 to 2.6.
    bool Holds(eng::Vector3 p) const { return p.x >= x0 && p.x <= x1 && p.y >= top - 0.01f && p.y <= top + 0.6f; }
};

// The ground of the course as the hero meets it: ground columns, slabs and platforms that are there from
// the start (a room's blockers are not), and a moving platform at each end of its run.
std::vector<Surface> Surfaces(const SceneView& s, std::vector<std::pair<int, int>>& rides) {
    // The positions in this list serve as the surfaces' identities in rides and in the search, so
    // it must not be sorted or thinned out afterwards.
    std::vector<Surface> out;
    const int groundLayer = eng::Engine::Get().NameToLayer("Ground");
    for (auto* box : s.All<eng::BoxCollider2D>()) {
        eng::GameObject& go = box->gameObject();
        if (go.layer() != groundLayer || box->isTrigger() || !ShownAtStart(go)) continue;
        // A moving platform's own box shows only where it happens to start. The two ends of its
        // run, added below, take its place.
        if (go.GetComponentInParent<game::AutoMovingPlatform>()) continue;
        const eng::Vector3 c = go.transform().position();
        const eng::Vector3 size = go.transform().lossyScale();
        const float half = box->size().x * size.x / 2;
        const float x = c.x + box->offset().x * size.x;
        // Offset and size are in the object's own units and are scaled together. A box of height 1
        // without offset, scaled by 2 at height -1, has its top at -1 + 0.5 * 2 = 0.
        const float top = c.y + (box->offset().y + box->size().y / 2) * size.y;
        out.push_back({x - half, x + half, top, go.name()});
    }
    for (auto* shuttle : s.All<game::AutoMovingPlatform>()) {
        const eng::GameObject* a = shuttle->pin1.Get();
        const eng::GameObject* b = shuttle->pin2.Get();
        // A platform without both pins gives no ride. The rule about paths reports the missing
        // pin.
        if (!a || !b) continue;
        for (const eng::GameObject* pin : {a, b}) {
            const eng::Vector3 p = pin->transform().position();
            // Each end counts as a surface 3 units wide, centred on the pin and at the pin's
            // height.
            out.push_back({p.x - 1.5f, p.x + 1.5f, p.y, shuttle->gameObject().name()});
        }
        // The two ends have just been added, so they are the last two entries. With 7 surfaces in
        // the list they are 5 and 6, and the links 5 to 6 and 6 to 5 let the hero ride either way.
        const int last = static_cast<int>(out.size()) - 1;
        rides.push_back({last - 1, last});
        rides.push_back({last, last - 1});
    }
    return out;
}

// Where several surfaces hold the point the highest wins, and the first one wins between equals.
// -1 means the point stands on nothing.
int SurfaceAt(const std::vector<Surface>& surfaces, eng::Vector3 p) {
    int best = -1;
    for (size_t i = 0; i < surfaces.size(); ++i)
        if (surfaces[i].Holds(p) && (best < 0 || surfaces[i].top > surfaces[best].top)) best = static_cast<int>(i);
    return best;
}

// The surfaces the hero can get to from its start: by jumps within its reach, rides and springs.
std::vector<bool> ReachableFromStart(const SceneView& s, const JumpReach& reach, std::vector<Surface>& surfaces) {
    std::vector<std::pair<int, int>> links;
    // Links begins as the platform rides, and the springs below are added to it.
    surfaces = Surfaces(s, links);
    for (game::Spring* spring : s.All<game::Spring>()) {
        const eng::GameObject* target = spring->target.Get();
        if (!target) continue;
        // A spring's origin lies above the ground it stands on. Taking off 0.4 finds a surface
        // from 0.39 to 1 unit below the origin.
        const int from = SurfaceAt(surfaces, spring->transform().position() - eng::Vector3{0, 0.4f, 0});
        float top = 0;
        // The target hangs in the air, too high for SurfaceAt. So the ground below it is found
        // first, and that height is used to look up the surface.
        if (from < 0 || !GroundUnder(s, target->transform().position(), top)) continue;
        const int to = SurfaceAt(surfaces, {target->transform().position().x, top, 0});
        // Added in one direction only, because a spring does not bring the hero back down.
        if (to >= 0) links.push_back({from, to});
    }
    std::vector<bool> reached(surfaces.size(), false);
    std::vector<int> todo;
    auto bodies = s.All<game::PlayerStats>();
    const int start = bodies.empty() ? -1 : SurfaceAt(surfaces, bodies[0]->transform().position());
    // Without a surface under the hero nothing is reached, and the rule then names the first room
    // or the finish as out of reach.
    if (start < 0) return reached;
    reached[start] = true;
    todo.push_back(start);
    // A flood fill. A surface is marked at the moment it is added to the list, so it is added at
    // most once and the loop ends even where jumps and rides form circles.
    while (!todo.empty()) {
        const int a = todo.back();
        todo.pop_back();
        const Surface& from = surfaces[a];
        for (size_t b = 0; b < surfaces.size(); ++b) {
            if (reached[b]) continue;
            const Surface& to = surfaces[b];
            // The empty distance between the two stretches, on whichever side the target lies.
            // From [0, 10] to [14, 20] it is 14 - 10 = 4; stretches that overlap give 0 and leave
            // only the height to decide.
            const float d = std::max({0.0f, to.x0 - from.x1, from.x0 - to.x1});
            bool linked = reach.Reaches(d, to.top - from.top);
            // Rides and springs count whatever the distance, but only in the direction in which
            // they were stored.
            for (const auto& [x, y] : links) linked = linked || (x == a && y == static_cast<int>(b));
            if (!linked) continue;
            reached[b] = true;
            todo.push_back(static_cast<int>(b));
        }
    }
    return reached;
}

struct Rule {
    const char* name;
    // Returns a message instead of asserting, so the one loop in the test can add the scene and
    // the rule to it.
    std::function<std::string(const SceneView&)> check; // empty when the rule holds, else what is wrong
};

// Built on the first call and shared by all scenes, so a check must keep nothing from one scene to
// the next.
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
                 // The pool's items name prefabs, and the tag is looked up from the prefab's name,
                 // so this works without the pool having made any object.
                 for (auto& item : pool->itemsToPool) has = has || game::PrefabTag(item.objectToPool.name) == tag;
                 if (!has) return fmt::format("the pool has no \"{}\"", tag);
             }
             return {};
         }},
        {"one hero body, listed after the controller",
         [](const SceneView& s) -> std::string {
             if (s.All<game::PlayerStats>().size() != 1) return "not exactly one hero body";
             // The controller's set-up has to run before the body starts, and the order in the
             // scene settles that. The test level is built in the same order.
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
             // Only the first target is looked at, and it must be the object that holds the hero's
             // stats.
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
                 // The point may float up to half a unit above the ground. Higher than that, the
                 // hero would be put back in mid-air.
                 if (!GroundUnder(s, p, top) || p.y - top > 0.5f)
                     return fmt::format("{}: respawn point not standing on ground", pit->gameObject().name());
                 auto* box = pit->GetComponent<eng::BoxCollider2D>();
                 if (!box || !box->isTrigger()) return fmt::format("{} has no trigger", pit->gameObject().name());
                 // Half the height below the centre. A pit at -4 that is 7 high ends at -7.5,
                 // which stays clear of a kill zone whose top is at -10.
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
                 // The trigger may be set off to one side of the room's origin, and the hero meets
                 // the trigger, so its x is the one tested.
                 const eng::Vector3 p = room->transform().position() + eng::Vector3{entrance->offset().x, 0, 0};
                 float top = 0;
                 // Raised by half a unit so that a room whose origin lies slightly below the
                 // ground's top still finds that ground.
                 if (!GroundUnder(s, p + eng::Vector3{0, 0.5f, 0}, top))
                     return name + ": its entrance stands over no ground";
                 // The course runs to the right from x = 0, so an entrance at 0 or less would lie
                 // at or behind the start.
                 if (p.x <= 0 || p.x >= finish) return name + ": its entrance is not between the start and the finish";
                 auto* area = room->GetComponent<eng::CameraRooms>();
                 if (!area || area->rooms.empty()) return name + " has no camera area";
                 if (!room->blockers) return name + " has no blockers";
                 // Blockers shown from the start would shut the hero out of the room before the
                 // fight.
                 if (room->blockers->activeSelf()) return name + ": its blockers are shown before the fight";
             }
             return {};
         }},
        {"every wave entry is an enemy of its room",
         [](const SceneView& s) -> std::string {
             for (game::EnemyRoom* room : s.All<game::EnemyRoom>()) {
                 // Counted over all waves, so a room whose waves are all empty fails just like a
                 // room without waves.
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
        {"at most one final room, the last along the course; every level but the auto-runs ends in one (with the "
         "level's boss in it); map 1 is fought room by room to its final room",
         [](const SceneView& s) -> std::string {
             auto rooms = s.All<game::EnemyRoom>();
             int finals = 0;
             float last = -std::numeric_limits<float>::infinity(), finalX = 0;
             for (game::EnemyRoom* room : rooms) {
                 // Finds the rightmost room of any kind. The final room must not lie to the left
                 // of it.
                 last = std::max(last, room->transform().position().x);
                 if (room->finalRoom) {
                     ++finals;
                     finalX = room->transform().position().x;
                 }
             }
             if (finals > 1) return fmt::format("{} final rooms", finals);
             if (finals == 1 && finalX < last) return "the final room is not the last room";
             // Levels 0 to 9 need at least two rooms with one of them final. Map 0 has no auto-run
             // level, so there is no exception here.
             if (s.number >= 0 && s.number < 10 && (rooms.size() < 2 || finals != 1)) return "not a fought level";
             // The trial scene has number -1 and passes with no final room.
             if (s.number >= 0 && !RunLevel(s) && finals != 1) return "no final room to win the level";
             for (game::BossBase* boss : s.All<game::BossBase>()) {
                 const game::EnemyRoom* room = boss->gameObject().GetComponentInParent<game::EnemyRoom>();
                 if (!room || !room->finalRoom) return boss->gameObject().name() + " is not in the final room";
             }
             return {};
         }},
        {"the kill-all room first, and no room in an auto-run level",
         [](const SceneView& s) -> std::string {
             auto rooms = s.All<game::EnemyRoom>();
             // The HUD counts the first room of a kill-all level: it is the one that wins the level.
             if (KillAllLevel(s) && !rooms.empty() && !rooms[0]->finalRoom)
                 return "the first room is not the final room";
             // An auto-run level is won at the finish line, so it needs no room to end in.
             if (RunLevel(s) && !rooms.empty()) return "rooms would stop the auto-run";
             return {};
         }},
        {"every moving platform's and trap's path lies inside the level",
         [](const SceneView& s) -> std::string {
             // Both ends lying inside is enough, as the platform moves between them and the bounds
             // are straight lines.
             for (auto* shuttle : s.All<game::AutoMovingPlatform>())
                 for (const auto& pin : {shuttle->pin1, shuttle->pin2})
                     if (auto wrong = OutOfBounds(s, pin.Get(), shuttle->gameObject().name()); !wrong.empty())
                         return wrong;
             for (auto* trap : s.All<game::AutoMovingTrap>()) {
                 if (trap->pins.empty()) return trap->gameObject().name() + " has no pins";
                 for (const auto& pin : trap->pins)
                     if (auto wrong = OutOfBounds(s, pin.Get(), trap->gameObject().name()); !wrong.empty())
                         return wrong;
             }
             for (auto* sent : s.All<game::ManualMovingPlatform>())
                 for (const auto& point : {sent->startPos, sent->platform})
                     if (auto wrong = OutOfBounds(s, point.Get(), sent->gameObject().name()); !wrong.empty())
                         return wrong;
             return {};
         }},
        {"every spring throws the hero up to a target over ground inside the level",
         [](const SceneView& s) -> std::string {
             for (game::Spring* spring : s.All<game::Spring>()) {
                 const std::string name = spring->gameObject().name();
                 const eng::GameObject* target = spring->target.Get();
                 // Also catches a missing target, so the pointer can be used from the next line
                 // on.
                 if (auto wrong = OutOfBounds(s, target, name); !wrong.empty()) return wrong;
                 const eng::Vector3 p = target->transform().position();
                 if (p.y <= spring->transform().position().y) return name + ": its target is not above it";
                 float top = 0;
                 // The target itself may be high up; what counts is that the ground under it is
                 // above the kill zone.
                 if (!GroundUnder(s, p, top) || top <= KillZoneTop(s)) return name + ": nothing to land on under its target";
             }
             return {};
         }},
        {"every hidden room's cover hides a reward",
         [](const SceneView& s) -> std::string {
             for (game::HiddenRoom* room : s.All<game::HiddenRoom>()) {
                 const eng::Vector3 c = room->transform().position();
                 const eng::Vector3 size = room->transform().lossyScale();
                 // The cover is centred on the object and its scale is its size. At (10, 4) with
                 // scale (6, 2) it spans x 7 to 13 and y 3 to 5, and a reward's origin must lie in
                 // there.
                 const eng::Rect cover{c.x - size.x / 2, c.y - size.y / 2, size.x, size.y};
                 std::vector<eng::Vector3> rewards;
                 for (auto* item : s.All<game::Collectible>()) rewards.push_back(item->transform().position());
                 for (auto* crate : s.All<game::SupplyCrate>()) rewards.push_back(crate->transform().position());
                 const bool hides = std::any_of(rewards.begin(), rewards.end(),
                                                [&](eng::Vector3 p) { return cover.Contains({p.x, p.y}); });
                 if (!hides) return room->gameObject().name() + " covers no pickup or crate";
             }
             return {};
         }},
        {"every room and the finish can be reached from the start with jumps within the hero's reach",
         [](const SceneView& s) -> std::string {
             JumpReach reach;
             if (!HeroReach(s, reach)) return "no hero body with a jump and a run";
             std::vector<Surface> surfaces;
             // Worked out once for the scene, after which each room and the finish only look up
             // their surface.
             const std::vector<bool> reached = ReachableFromStart(s, reach, surfaces);
             auto unreached = [&](eng::Vector3 p, const std::string& what) -> std::string {
                 const int at = SurfaceAt(surfaces, p);
                 // A point that stands on no surface fails as well, even when the ground around it
                 // can be reached.
                 if (at >= 0 && reached[at]) return {};
                 // The first ground along the course the hero cannot get to tells where the jump is too far.
                 float firstX = std::numeric_limits<float>::infinity();
                 std::string first = "none";
                 for (size_t i = 0; i < surfaces.size(); ++i)
                     if (!reached[i] && surfaces[i].x0 < firstX && surfaces[i].x0 < p.x + 1) {
                         // Keeps the unreached surface that starts furthest left, ignoring those
                         // that start more than a unit beyond the goal, so the message points to
                         // the first gap and not to later ground that is cut off by it.
                         firstX = surfaces[i].x0;
                         first = fmt::format("{} at x {}, height {}", surfaces[i].name, surfaces[i].x0, surfaces[i].top);
                     }
                 return fmt::format("{} cannot be reached; first ground out of reach: {}", what, first);
             };
             for (game::EnemyRoom* room : s.All<game::EnemyRoom>()) {
                 const auto* entrance = room->GetComponent<eng::BoxCollider2D>();
                 const float dx = entrance ? entrance->offset().x : 0;
                 // Lifted by 0.05 so that an origin lying on the ground falls within the surface's
                 // band.
                 const eng::Vector3 p = room->transform().position() + eng::Vector3{dx, 0.05f, 0};
                 if (auto wrong = unreached(p, room->gameObject().name()); !wrong.empty()) return wrong;
             }
             auto finishes = s.Tagged("Finish");
             // A missing finish is reported by its own rule, so it is not reported a second time
             // here.
             if (finishes.empty()) return {};
             return unreached(finishes[0]->transform().position() + eng::Vector3{0, 0.05f, 0}, "the finish");
         }},
        {"auto-run exactly on the fourth level of maps 2 to 5",
         [](const SceneView& s) -> std::string {
             auto gms = s.All<GameManager>();
             if (gms.empty()) return "no controller";
             const bool run = RunLevel(s);
             // Compares both ways: an auto-run on the wrong level fails just like a missing one.
             if ((gms[0]->m_GameMode == GameMode::RUNNING) != run)
                 return run ? "should auto-run" : "should not auto-run";
             return {};
         }},
    };
    return rules;
}

// Each test gets an engine of its own, with the build list loaded before scenes are built by name.
// No profile is opened, since no scene is started.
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
    // Guards the name filter above. If the scenes were renamed, the loop below would otherwise
    // check nothing and pass.
    ASSERT_EQ(levels.size(), 51u) << "fifty levels and the trial scene";

    for (const std::string& name : levels) {
        std::string error;
        // Owns the objects that the view points to, so it has to outlive the checks.
        std::unique_ptr<eng::Scene> scene = Build(name, error);
        ASSERT_TRUE(scene) << name << ": " << error;
        SceneView view;
        view.name = name;
        // Skips the six characters of "Level ", so "Level 13" gives 13.
        view.number = name == "TryHero" ? -1 : std::stoi(name.substr(6));
        for (eng::GameObject* root : scene->roots()) Collect(*root, view.objects);
        // Uses EXPECT, so one run lists all the broken rules of all the scenes.
        for (const Rule& rule : Rules()) {
            const std::string wrong = rule.check(view);
            EXPECT_TRUE(wrong.empty()) << name << " — " << rule.name << ": " << wrong;
        }
    }
}

// These scenes hold no level run, so the rules do not apply and it is enough that they can be
// built.
TEST_F(LevelScenes, TheOtherScenesOfTheBuildListLoad) {
    for (const char* name : {"Splash", "Main"}) {
        std::string error;
        EXPECT_TRUE(Build(name, error)) << name << ": " << error;
    }
}

} // namespace
