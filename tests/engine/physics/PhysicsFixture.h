#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneLoader.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace physicstest {

// Every contact callback a probe hears, as "self:Kind:other".
inline std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

class PhysicsProbe : public eng::Component {
    ENG_COMPONENT(PhysicsProbe)
public:
    // Runs on each callback; a test uses it to destroy or switch off objects mid-delivery.
    std::function<void(PhysicsProbe&, const std::string& kind, eng::Collider& other)> onHeard;
    std::vector<eng::Collision> collisions; // enter callbacks, copied without their points
    std::vector<eng::ContactPoint2D> firstContacts;

    void Note(const std::string& kind, eng::Collider& other) {
        Heard().push_back(name() + ":" + kind + ":" + other.name());
        if (onHeard) onHeard(*this, kind, other);
    }
    void OnTriggerEnter2D(eng::Collider& o) override { Note("TriggerEnter", o); }
    void OnTriggerStay2D(eng::Collider& o) override { Note("TriggerStay", o); }
    void OnTriggerExit2D(eng::Collider& o) override { Note("TriggerExit", o); }
    void OnCollisionEnter2D(eng::Collision& c) override {
        collisions.push_back(c);
        if (c.contactCount() > 0) firstContacts.push_back(c.GetContact(0));
        Note("CollisionEnter", *c.collider);
    }
    void OnCollisionStay2D(eng::Collision& c) override { Note("CollisionStay", *c.collider); }
    void OnCollisionExit2D(eng::Collision& c) override { Note("CollisionExit", *c.collider); }
};

struct PhysicsTest : ::testing::Test {
    // A 50 Hz headless frame runs exactly one physics step.
    eng::Engine engine{eng::EngineOptions{.headless = true, .headlessStep = 0.02, .dataDir = GAME_SOURCE_DIR "/data"}};

    void SetUp() override {
        Heard().clear();
        std::string error; // the layer names, as the game loads them at start
        ASSERT_TRUE(eng::SceneLoader::LoadBuildList(engine, error)) << error;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame();
    }
    eng::GameObject* Spawn(const eng::Json& j) {
        eng::GameObject* go = eng::SceneLoader::InstantiateJson(j);
        EXPECT_NE(go, nullptr) << j.dump();
        return go;
    }
    // An object with a box collider; `body` is "" for none, else the body type.
    static eng::Json Box(const std::string& name, eng::Vector2 pos, eng::Vector2 size, const std::string& body = "",
                         bool trigger = false, int layer = 0) {
        eng::Json components =
            eng::Json::array({{{"type", "BoxCollider2D"}, {"size", {size.x, size.y}}, {"isTrigger", trigger}},
                              {{"type", "PhysicsProbe"}}});
        if (!body.empty()) components.push_back({{"type", "Rigidbody2D"}, {"bodyType", body}});
        return {{"name", name}, {"layer", layer}, {"position", {pos.x, pos.y}}, {"components", components}};
    }
    // What one object heard, with repeats of the same callback in a row folded into one.
    static std::vector<std::string> HeardBy(const std::string& self) {
        std::vector<std::string> out;
        for (const std::string& h : Heard())
            if (h.rfind(self + ":", 0) == 0 && (out.empty() || out.back() != h)) out.push_back(h);
        return out;
    }
};

using Strings = std::vector<std::string>;

} // namespace physicstest
