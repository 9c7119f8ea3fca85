/*
 * Builds the small worlds the weapon tests run in and records what happens there. `SetUp` loads
 * the build list, opens the profile and subscribes to the weapon events, which collect in `posted`
 * until a test clears them. The builders then describe objects as JSON and hand them to the scene
 * loader, so they are made by the same loader as the game's prefabs. `BuildLevel` and `BuildHero`
 * also run frames and keep pointers in the fixture, whereas targets, walls and cameras are only
 * returned to the caller.
 */
#include "WeaponFixture.h"

#include "core/pool/ObjectPooler.h"
#include "engine/core/Time.h"

namespace weapons_test {

// Registration lets the JSON in `Target` create this component by its type name, and exposes
// `destroyOnHit` as a field that JSON may set.
ENG_REGISTER_COMPONENT(WeaponDummyTarget,
                       [](eng::Fields<WeaponDummyTarget>& f) { f("destroyOnHit", &WeaponDummyTarget::destroyOnHit); });

void WeaponDummyTarget::TakeDmg(int _dmg, int _knockbackForce, bool _grenade) {
    // The hit is stored before any destruction, stamped with game time so that tests can measure
    // the gaps between hits.
    hits.push_back({_dmg, _knockbackForce, _grenade, eng::Time::time()});
    if (destroyOnHit) eng::Engine::Get().Destroy(&gameObject());
}

void WeaponFixture::SetUp() {
    std::string error;
    ASSERT_TRUE(eng::SceneLoader::LoadBuildList(engine, error)) << error; // layers
    ASSERT_TRUE(Config::Open(engine));
    // The old value is kept for `TearDown` to restore. Auto-fire then starts off, so a gun does
    // not fire by itself until a test turns it on.
    autoAttackBefore = Config::AutoAttack;
    Config::AutoAttack = false;
    for (EventID id :
         {EventID::OnButtonAttack, EventID::OnButtonUpAttack, EventID::OnButtonSkill, EventID::OnButtonGrenade,
          EventID::UpdateAmmo, EventID::SkillCooldown, EventID::SkillCooldownTimer, EventID::Reload,
          EventID::GrenadeCooldown, EventID::GrenadeCooldownTimer})
        game::EventDispatcher::Instance().RegisterListener(
            id, game::EventCallback::Lambda(this, [this, id](const game::EventPayload& p) {
                posted.push_back({id, p});
            }));
}

void WeaponFixture::BuildLevel(int gameMode) {
    // An earlier controller is not destroyed here, only forgotten by `level`. A test that wants a
    // replacement destroys the old one first.
    level = eng::SceneLoader::InstantiateJson(
        eng::Json::parse(R"({"name": "Level", "components": [{"type": "GameManager", "m_GameMode": )" +
                         std::to_string(gameMode) + "}]}"));
    ASSERT_NE(level, nullptr);
    // The controller gets a frame to start before its `Instance` is read.
    Frames(1);
    gm = GameManager::Instance.Get();
    ASSERT_NE(gm, nullptr);
}

game::Character* WeaponFixture::BuildHero(const eng::Json& gunJson, const eng::Json& pool, eng::Vector3 at,
                                          const eng::Json& extraChildren, int maxHP) {
    // Muzzle and default aim point share the height 1.45, with the aim point 2.25 units further
    // right, so the default shot is level and goes right.
    eng::Json modelJson = {
        {"name", "Model"},
        {"components", eng::Json::array({gunJson, {{"type", "ObjectPooler"}, {"itemsToPool", pool}}})},
        {"children",
         eng::Json::array({{{"name", "DefaultTarget"}, {"position", {3, 1.45, 0}}},
                           {{"name", "BulletSpawnPoint"}, {"position", {0.75, 1.45, 0}}}})}};
    for (const auto& c : extraChildren) modelJson["children"].push_back(c);
    // A kinematic body is not moved by gravity, so the hero stays at `at` without a floor.
    eng::Json body = {{"name", "Hero"},
                      {"tag", "Player"},
                      {"layer", "Player"},
                      {"position", {at.x, at.y, at.z}},
                      {"components",
                       eng::Json::array({{{"type", "Rigidbody2D"}, {"bodyType", "Kinematic"}},
                                         {{"type", "PlayerStats"}, {"maxHP", maxHP}}})},
                      {"children", eng::Json::array({modelJson})}};
    hero = eng::SceneLoader::InstantiateJson(body);
    // On failure the other hero pointers keep their earlier values, so callers should check the
    // result first.
    if (!hero) return nullptr;
    model = hero->transform().Find("Model") ? &hero->transform().Find("Model")->gameObject() : nullptr;
    stats = hero->GetComponent<PlayerStats>();
    stats->SetMaxHP(maxHP);
    gun = hero->GetComponentInChildren<game::Character>(true);
    Frames(2); // starts, then the pool's first frame
    // Events posted while the hero starts are dropped, so a test counts only what it causes
    // itself.
    ClearEvents();
    return gun;
}

eng::GameObject* WeaponFixture::Target(eng::Vector3 at, const std::string& tag, bool announce, eng::Vector2 size,
                                       const std::string& layer, bool receiver, bool trigger) {
    // The offset of half the height puts the bottom of the box at `at`: size {1, 2} at y = 4
    // covers y from 4 to 6.
    eng::Json comps = eng::Json::array(
        {{{"type", "BoxCollider2D"}, {"size", {size.x, size.y}}, {"offset", {0, size.y / 2}}, {"isTrigger", trigger}}});
    if (receiver) comps.push_back({{"type", "WeaponDummyTarget"}});
    eng::Json j = {
        {"name", "Target"},    {"tag", tag},
        {"layer", layer},      {"position", {at.x, at.y, at.z}},
        {"components", comps}, {"children", eng::Json::array({{{"name", "Center"}, {"position", {0, 1, 0}}}})}};
    eng::GameObject* t = eng::SceneLoader::InstantiateJson(j);
    // What is posted is the transform of "Center", which sits one unit up whatever the box's size.
    if (announce) game::EventDispatcher::Instance().PostEvent(EventID::TargetAppeared, CenterOf(t));
    return t;
}

eng::GameObject* WeaponFixture::Wall(eng::Vector3 centre, eng::Vector2 size, const std::string& tag) {
    // Unlike a target, the box is centred on its position: centre y -0.5 with height 1 puts the
    // top at y = 0. `tag` changes only the tag, the layer stays "Ground", and the z of `centre` is
    // ignored.
    eng::Json j = {{"name", "Wall"},
                   {"tag", tag},
                   {"layer", "Ground"},
                   {"position", {centre.x, centre.y, 0}},
                   {"components", eng::Json::array({{{"type", "BoxCollider2D"}, {"size", {size.x, size.y}}}})}};
    return eng::SceneLoader::InstantiateJson(j);
}

eng::GameObject* WeaponFixture::Camera(eng::Vector3 at, float orthographicSize) {
    eng::Json j = {{"name", "Main Camera"},
                   {"tag", "MainCamera"},
                   {"position", {at.x, at.y, -10}},
                   {"components", eng::Json::array({{{"type", "Camera"}, {"orthographicSize", orthographicSize}}})}};
    return eng::SceneLoader::InstantiateJson(j);
}

std::vector<Posted> WeaponFixture::Events(EventID id) const {
    // The result holds copies in posting order, so it stays valid after `ClearEvents()`.
    std::vector<Posted> out;
    for (const Posted& p : posted)
        if (p.id == id) out.push_back(p);
    return out;
}

std::vector<eng::GameObject*> WeaponFixture::Flying(const std::string& tag) {
    std::vector<eng::GameObject*> out;
    for (eng::GameObject* go : engine.FindGameObjectsWithTag(tag))
        if (go->activeInHierarchy()) out.push_back(go);
    return out;
}

} // namespace weapons_test
