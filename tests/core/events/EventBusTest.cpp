/*
 * Checks in what order an event's callbacks run, what removal or registration during a post
 * changes, and how a singleton component picks its one instance. The fixture gives each test a
 * fresh headless engine and a shared log; listeners append their name to that log when called, so
 * comparing it with an expected list proves both who ran and in which order. Destruction is
 * deferred, so tests that destroy objects run a frame before looking at the result.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/events/EventDispatcher.h"
#include "engine/core/Engine.h"

using game::EventCallback;
using game::EventDispatcher;
using game::EventID;
using game::EventPayload;

namespace {

// The log pointer must be set before a callback can run, which Make does. The -1 in lastHp differs
// from the posted values, so a missed call can't pass for a delivered one.
struct Listener : eng::Component {
    std::vector<std::string>* log = nullptr;
    std::string name_ = "L";
    float lastHp = -1;
    void OnHit() { log->push_back(name_); }
    void OnHp(const EventPayload& p) {
        lastHp = p.As<float>();
        log->push_back(name_ + ":hp");
    }
    // Runs while the chain is being posted. The callback is bound afresh here, so removal has to
    // match on object and method rather than on the identity of the registered value.
    void RemoveSelf() {
        log->push_back(name_ + ":self");
        EventDispatcher::Instance().RemoveListener(EventID::KilledEnemy,
                                                   EventCallback::Bind(this, &Listener::RemoveSelf));
    }
};

struct BusTest : ::testing::Test {
    // Members are destroyed in reverse order, so log goes before the engine does; a listener must
    // not write to it during engine teardown.
    eng::Engine engine{eng::EngineOptions{.headless = true}};
    std::vector<std::string> log;
    Listener* Make(const std::string& name) {
        auto* l = engine.CreateGameObject(name)->AddComponent<Listener>();
        l->log = &log;
        l->name_ = name;
        return l;
    }
    EventDispatcher& bus() { return EventDispatcher::Instance(); }
};

TEST_F(BusTest, PostsInRegistrationOrderWithTheChainAsItStood) {
    auto* a = Make("A");
    auto* b = Make("B");
    bus().RegisterListener(EventID::KilledEnemy, EventCallback::Bind(a, &Listener::OnHit));
    bus().RegisterListener(EventID::KilledEnemy, EventCallback::Bind(b, &Listener::RemoveSelf));
    // The same callback may stand in a chain twice, and this one sits right after the
    // self-remover: if removal shifted the running chain, this call would be skipped.
    bus().RegisterListener(EventID::KilledEnemy, EventCallback::Bind(a, &Listener::OnHit));
    // A callback registered during a post is first called by the next post.
    bus().RegisterListener(EventID::KilledEnemy, EventCallback::Lambda(this, [&](const EventPayload&) {
                               log.push_back("adder");
                               bus().RegisterListener(EventID::KilledEnemy, EventCallback::Bind(b, &Listener::OnHit));
                           }));
    bus().PostEvent(EventID::KilledEnemy);
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B:self", "A", "adder"}));
    log.clear();
    // The null function still matches the adder, so a lambda callback is identified by its owner,
    // here the fixture. The chain goes from A, A, adder, B to A, A, B.
    bus().RemoveListener(EventID::KilledEnemy, EventCallback::Lambda(this, nullptr));
    bus().PostEvent(EventID::KilledEnemy);
    EXPECT_EQ(log, (std::vector<std::string>{"A", "A", "B"})) << "the self-remover is gone; the added one runs";
}

TEST_F(BusTest, RemovalTakesTheLastOccurrenceAndAnEmptiedIdLeavesOnItsNextPost) {
    auto* a = Make("A");
    auto cb = EventCallback::Bind(a, &Listener::OnHit);
    bus().RegisterListener(EventID::LevelClear, cb);
    bus().RegisterListener(EventID::LevelClear, cb);
    bus().RemoveListener(EventID::LevelClear, cb);
    bus().PostEvent(EventID::LevelClear);
    EXPECT_EQ(log.size(), 1u) << "one registration is left";
    bus().RemoveListener(EventID::LevelClear, cb);
    EXPECT_TRUE(bus().HasId(EventID::LevelClear)) << "the id stays while its chain is empty";
    // Removal leaves an empty chain behind; it is this post, finding nothing to call, that drops
    // the id.
    bus().PostEvent(EventID::LevelClear);
    EXPECT_FALSE(bus().HasId(EventID::LevelClear));
    bus().RemoveListener(EventID::None, cb); // an id never seen: nothing happens
    bus().RegisterListener(EventID::LoginDate, EventCallback{});
    EXPECT_TRUE(bus().HasId(EventID::LoginDate)) << "an empty callback only adds the id";
    EXPECT_EQ(bus().ChainLength(EventID::LoginDate), 0u);
}

TEST_F(BusTest, PayloadsCarryTheTableTypesAndDestroyedListenersAreNeverCalled) {
    auto* a = Make("A");
    auto* b = Make("B");
    bus().RegisterListener(EventID::UpdateHP, EventCallback::Bind(a, &Listener::OnHp));
    bus().RegisterListener(EventID::UpdateHP, EventCallback::Bind(b, &Listener::OnHp));
    // The payload must hold the type the listener asks for, here a float read through As<float>.
    // 0.25 is exact in binary, so plain equality is enough.
    bus().PostEvent(EventID::UpdateHP, EventPayload(0.25f));
    EXPECT_EQ(a->lastHp, 0.25f);
    engine.Destroy(&b->gameObject());
    // Destroy only takes effect once a frame has run. B never unregisters, so the next post has to
    // notice by itself that its target is gone.
    engine.RunFrame();
    log.clear();
    bus().PostEvent(EventID::UpdateHP, EventPayload(0.5f));
    EXPECT_EQ(log, (std::vector<std::string>{"A:hp"}));

    auto* center = engine.CreateGameObject("Center");
    // The payload follows the transform's lifetime instead of keeping a bare address, which is why
    // it can be asked again after the object is destroyed.
    EventPayload target(&center->transform());
    EXPECT_EQ(target.AsTransform(), &center->transform());
    engine.Destroy(center);
    engine.RunFrame();
    EXPECT_EQ(target.AsTransform(), nullptr) << "a transform payload reads as gone once destroyed";
}

TEST_F(BusTest, AFailingCallbackEndsThePostAndLeavesTheChainWorking) {
    auto* a = Make("A");
    // Kept in a variable so the same callback can be removed after it has thrown.
    const EventCallback thrower = EventCallback::Lambda(this, [&](const EventPayload&) {
        log.push_back("thrower");
        throw std::runtime_error("broken listener");
    });
    const EventCallback after = EventCallback::Bind(a, &Listener::OnHit);
    bus().RegisterListener(EventID::LevelFail, thrower);
    bus().RegisterListener(EventID::LevelFail, after);
    // The exception passes through PostEvent with its type intact and cuts the chain short, so
    // "after" is not reached.
    EXPECT_THROW(bus().PostEvent(EventID::LevelFail), std::runtime_error) << "the failure reaches the poster";
    EXPECT_EQ(log, (std::vector<std::string>{"thrower"})) << "the later callbacks are not called by that post";

    // The failed post is over: removals take effect, and the emptied id leaves on its next post.
    bus().RemoveListener(EventID::LevelFail, thrower);
    bus().RemoveListener(EventID::LevelFail, after);
    log.clear();
    // Had the failed post still counted as running, the removals or the dropping of the id could
    // have been held back; an empty log and a missing id show neither was.
    bus().PostEvent(EventID::LevelFail);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(bus().HasId(EventID::LevelFail));
}

// The value tells instances apart: a newly made manager has 0, so reading back a number set
// earlier proves it is the same one.
struct Manager : game::Singleton<Manager> {
    int value = 0;
};

// Reads the manager in its own creation step, as an earlier component of a loading scene may.
struct EarlyReader : eng::Component {
    Manager* seen = nullptr;
    void Awake() override { seen = &Manager::Instance(); }
};

TEST_F(BusTest, SingletonKeepsOneInstanceAcrossCopies) {
    // Made on first use, on an object named after the type, kept across loads.
    Manager& m = Manager::Instance();
    EXPECT_EQ(m.gameObject().name(), "Manager");
    EXPECT_EQ(m.gameObject().scene(), engine.persistentScene());
    m.value = 5;

    // A second copy destroys its own object at creation; the first stays.
    auto* copyObject = engine.CreateGameObject("Copy");
    copyObject->AddComponent<Manager>();
    engine.RunFrame();
    EXPECT_EQ(engine.Find("Copy"), nullptr);
    // A replacement instance would read 0 here, so 5 shows that the copy neither took over nor
    // reset the first.
    EXPECT_EQ(Manager::Instance().value, 5);
}

TEST_F(BusTest, AnInstanceReadBeforeItsCreationStepKeepsItself) {
    // One object carries a reader and then the manager: waking it runs the reader's creation step first,
    // whose read of Instance finds and stores the manager before the manager's own creation step runs.
    auto* holder = engine.CreateGameObject("Holder");
    // While the holder is inactive the creation steps wait, which leaves time to attach both
    // components and set the value before either step runs.
    holder->SetActive(false);
    auto* reader = holder->AddComponent<EarlyReader>();
    auto* parked = holder->AddComponent<Manager>();
    parked->value = 42; // designer value
    holder->SetActive(true);
    engine.RunFrame(); // destructions are carried out at the end of a frame
    // Stops the test here on failure, because the checks below dereference parked, which would be
    // dangling if its object had been destroyed.
    ASSERT_NE(engine.Find("Holder"), nullptr) << "the manager's object survives its own creation step";
    EXPECT_EQ(reader->seen, parked) << "the early read found the scene's manager, not a bare new one";
    EXPECT_EQ(&Manager::Instance(), parked);
    EXPECT_EQ(Manager::Instance().value, 42);
    EXPECT_EQ(parked->gameObject().scene(), engine.persistentScene()) << "it is kept across scene loads";
}

} // namespace
