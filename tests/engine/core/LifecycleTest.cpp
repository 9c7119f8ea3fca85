/*
 * Pins down when hooks run, when destruction takes effect and how activity, names and transforms
 * pass through a hierarchy. Most checks act on the fixture's engine, step some frames and then
 * compare the recorded calls or test whether handles have emptied. Hook order depends on calls
 * made before the frame as well as in it, so the tests clear the shared list just before the part
 * they measure.
 */
#include "CoreFixture.h"

using namespace coretest;
using eng::GameObject;
using eng::Handle;

ENG_REGISTER_COMPONENT(Recorder, [](eng::Fields<Recorder>& f) { f("label", &Recorder::label); });

namespace {

using Strings = std::vector<std::string>;

struct HookOrderCase {
    const char* what;
    std::function<void(eng::Engine&)> act;
    // Frames to run after act. Zero checks the hooks that fire inside the call itself.
    int frames;
    Strings expected;
};

TEST_F(EngineTest, HookOrderFollowsTheFrameContract) {
    // A 50 Hz headless step gives exactly one physics step per frame.
    const std::vector<HookOrderCase> cases = {
        {"added to an active object",
         [](eng::Engine& e) { e.CreateGameObject("A")->AddComponent<Recorder>(); },
         1,
         {"A:Awake", "A:OnEnable", "A:Start", "A:FixedUpdate", "A:Update", "A:LateUpdate"}},
        {"added to an inactive object wakes on activation",
         [](eng::Engine& e) {
             auto* go = e.CreateGameObject("B");
             go->SetActive(false);
             go->AddComponent<Recorder>();
             // A marker in the same list: with nothing recorded ahead of it, adding a component to
             // an inactive object is shown to call no hook.
             Calls().push_back("activate");
             go->SetActive(true);
         },
         0,
         {"activate", "B:Awake", "B:OnEnable"}},
        {"disabled component wakes but never enables",
         [](eng::Engine& e) {
             auto* go = e.CreateGameObject("C");
             go->SetActive(false);
             // Must be disabled before the object is activated, otherwise OnEnable would already
             // have run.
             go->AddComponent<Recorder>()->SetEnabled(false);
             go->SetActive(true);
         },
         1,
         {"C:Awake"}},
        {"destroy runs disable then destroy at the end of the frame",
         [](eng::Engine& e) {
             auto* go = e.CreateGameObject("D");
             go->AddComponent<Recorder>();
             // Lets the wake-up and Start hooks pass and then drops them, so the expected list
             // covers only the frame in which the object dies.
             e.RunFrame();
             Calls().clear();
             e.Destroy(go);
             // Standing first in the expected list, this shows that Destroy only queues the object
             // and calls no hook itself.
             Calls().push_back("queued");
         },
         1,
         {"queued", "D:FixedUpdate", "D:Update", "D:LateUpdate", "D:OnDisable", "D:OnDestroy"}},
    };
    for (const auto& c : cases) {
        Calls().clear();
        c.act(engine);
        Frames(c.frames);
        EXPECT_EQ(Calls(), c.expected) << c.what;
        // Each case starts from an empty scene.
        for (auto* root : std::vector<GameObject*>(engine.activeScene()->roots())) engine.DestroyImmediate(root);
    }
}

TEST_F(EngineTest, ActivationCascadesToChildrenButKeepsTheirOwnFlags) {
    auto* parent = engine.CreateGameObject("P");
    auto* child = engine.CreateGameObject("C", &parent->transform());
    auto* off = engine.CreateGameObject("Off", &parent->transform());
    off->SetActive(false);
    // Off is already inactive here, so its recorder has not woken yet, which the last step of this
    // test relies on.
    for (auto* go : {parent, child, off}) go->AddComponent<Recorder>();
    Calls().clear();

    parent->SetActive(false);
    // Off is missing because it was never enabled; parents are told before children.
    EXPECT_EQ(Calls(), (Strings{"P:OnDisable", "C:OnDisable"}));
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());

    Calls().clear();
    parent->SetActive(true);
    EXPECT_EQ(Calls(), (Strings{"P:OnEnable", "C:OnEnable"}));
    EXPECT_FALSE(off->activeInHierarchy());

    Calls().clear();
    // Its first activation, so Awake comes before OnEnable, unlike P and C, which woke earlier.
    off->SetActive(true);
    EXPECT_EQ(Calls(), (Strings{"Off:Awake", "Off:OnEnable"}));
}

class Killer : public eng::Component {
public:
    Handle<GameObject> victim;
    bool destroySelf = false;
    void Update() override {
        // The handle yields null once the victim is gone, so a later Update would not destroy it
        // twice.
        if (auto* v = victim.Get()) eng::Destroy(v);
        if (destroySelf) eng::Destroy(&gameObject());
    }
};

TEST_F(EngineTest, DestroyDuringUpdateIsDeferredAndHandlesEmpty) {
    auto* a = engine.CreateGameObject("A");
    auto* b = engine.CreateGameObject("B");
    auto* bChild = engine.CreateGameObject("BChild", &b->transform());
    auto* killer = a->AddComponent<Killer>();
    killer->victim = b;
    killer->destroySelf = true;
    auto* rb = b->AddComponent<Recorder>();
    Handle<Recorder> hb(rb);
    // Nothing destroys the child directly; its handle empties because its parent goes.
    Handle<GameObject> hChild(bChild);

    Frames(1);
    // B was destroyed by an update that ran before it, yet it still got its own update this frame.
    EXPECT_EQ(Only("B:Update").size(), 1u);
    EXPECT_FALSE(hb);
    EXPECT_FALSE(hChild);
    EXPECT_EQ(engine.Find("A"), nullptr);
    EXPECT_EQ(engine.activeScene()->objectCount(), 0u);
    Frames(2); // nothing dangles
}

TEST_F(EngineTest, FindsByNamePathTypeAndTag) {
    auto* root = engine.CreateGameObject("HUD");
    auto* arrows = engine.CreateGameObject("MoveArrows", &root->transform());
    auto* right = engine.CreateGameObject("MoveRight", &arrows->transform());
    right->SetTag("Player");
    right->AddComponent<Recorder>();
    EXPECT_EQ(root->transform().Find("MoveArrows/MoveRight"), &right->transform());
    EXPECT_EQ(engine.Find("HUD/MoveArrows/MoveRight"), right);
    EXPECT_EQ(engine.FindWithTag("Player"), right);
    EXPECT_NE(engine.FindObjectOfType<Recorder>(), nullptr);

    arrows->SetActive(false);
    EXPECT_EQ(root->transform().Find("MoveArrows/MoveRight"), &right->transform()) << "path finds inactive";
    // The engine-wide search skips objects that are inactive through a parent, while the path
    // search on a transform still reaches them.
    EXPECT_EQ(engine.Find("MoveRight"), nullptr);
    EXPECT_EQ(engine.FindObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(engine.FindObjectOfType<Recorder>(true), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<Recorder>(true), nullptr);
}

TEST_F(EngineTest, TransformsComposeAndAHalfTurnFacesLeft) {
    auto* parent = engine.CreateGameObject("P");
    auto* child = engine.CreateGameObject("C", &parent->transform());
    parent->transform().SetPosition({10, 0, 0});
    child->transform().SetLocalPosition({2, 0, 0});
    // Parent at 10 plus a local offset of 2 gives 12.
    EXPECT_NEAR(child->transform().position().x, 12, 1e-4);

    // A half turn about y maps the child's offset (2, 0, 0) to (-2, 0, 0), so it lands at 10 - 2 =
    // 8 and faces left.
    parent->transform().SetLocalEulerAngles({0, 180, 0});
    EXPECT_NEAR(parent->transform().right().x, -1, 1e-4);
    EXPECT_NEAR(child->transform().position().x, 8, 1e-4);

    // True keeps the world pose, so position 8 and the left facing must survive losing the parent.
    child->transform().SetParent(nullptr, true);
    EXPECT_NEAR(child->transform().position().x, 8, 1e-4);
    EXPECT_NEAR(child->transform().right().x, -1, 1e-4);
}

TEST_F(EngineTest, DelayedDestroyWaitsForGameTime) {
    auto* go = engine.CreateGameObject("Late");
    Handle<GameObject> h(go);
    // At 50 frames a second 0.5 s is 25 frames: after 20 the object still lives, and after 26
    // (0.52 s) it is gone.
    engine.Destroy(go, 0.5f);
    Frames(20); // 0.4 s
    EXPECT_TRUE(h);
    Frames(6);
    EXPECT_FALSE(h);
}

} // namespace
