/*
 * Loads scenes and prefabs from JSON files written to a temporary folder and checks the objects,
 * references, hooks and errors that result. The fixture points the engine at that folder, installs
 * the scene builder and sets the build list before a test loads anything. A load is spread over
 * frames, so LoadAndWait steps the engine until the operation reports done. The failure cases read
 * the error through a log sink and check that the scene loaded before stays active.
 */
#include <filesystem>
#include <fstream>

#include "CoreFixture.h"
#include "support/TempDir.h"

using namespace coretest;
namespace fs = std::filesystem;

namespace {

struct Linker : eng::Component {
    ENG_COMPONENT(Linker)
public:
    float speed = 0;
    std::vector<int> waves;
    eng::Handle<eng::GameObject> friendObject;
    eng::Handle<Recorder> friendRecorder;
};
// Maps the keys used in scene files to members. The key need not match the member: "friend" fills
// friendObject.
ENG_REGISTER_COMPONENT(Linker, [](eng::Fields<Linker>& f) {
    f("speed", &Linker::speed)("waves", &Linker::waves)("friend", &Linker::friendObject)("friendRecorder",
                                                                                         &Linker::friendRecorder);
});

// A scene whose one root has `depth` levels of children below it.
std::string NestedScene(int depth) {
    // Each pass opens one object whose children hold the next, and the second loop closes them. A
    // depth of 2 gives N, N, Leaf, which is two levels below the root.
    std::string text = R"({"objects": [)";
    for (int i = 0; i < depth; ++i) text += R"({"name": "N", "children": [)";
    text += R"({"name": "Leaf"})";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text + "]}";
}

// A scene folder of its own per test.
struct SceneTest : EngineTest {
    fs::path dir;
    void SetUp() override {
        EngineTest::SetUp();
        dir = testsupport::MakeTempDir("scenetest");
        fs::create_directories(dir / "scenes");
        fs::create_directories(dir / "prefabs");
        // The engine is a member and already built with the game's data folder when SetUp runs, so
        // the folder is switched here, ahead of any load.
        const_cast<eng::EngineOptions&>(engine.options()).dataDir = dir.string();
        eng::SceneLoader::InstallSceneBuilder(engine);
        // Position is the build index, so 0 means First. The final entry is the one loaded for an
        // unknown name.
        engine.SetBuildList({"First", "Second", "Last"});
    }
    void TearDown() override { fs::remove_all(dir); }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // load reads it.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
    std::shared_ptr<eng::AsyncOperation> LoadAndWait(const std::string& name) {
        auto op = engine.LoadSceneAsync(name);
        // Gives up after ten frames so that a stuck load cannot hang the run; the operation may
        // then come back not done.
        for (int i = 0; i < 10 && !op->isDone; ++i) engine.RunFrame();
        return op;
    }
};

TEST_F(SceneTest, LoadsOverFramesAndRunsTheLoadedHookBeforeStart) {
    Write("scenes/First.json", R"({"objects": [{"name": "A", "components": [{"type": "Recorder"}]}]})");
    // Writes into the same list as the recorder, which places the loaded hook among the component
    // hooks.
    engine.AddSceneLoadedListener([](eng::Scene& s) { Calls().push_back("loaded:" + s.name()); });
    auto op = engine.LoadSceneAsync(0);
    engine.RunFrame();
    EXPECT_FALSE(op->isDone) << "a load takes more than one frame";
    engine.RunFrame();
    EXPECT_TRUE(op->isDone);
    // The objects are awake and enabled by the time the listener runs, but Start waits until after
    // it, so a listener can still prepare objects before they start.
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"A:Awake", "A:OnEnable", "loaded:First", "A:Start", "A:FixedUpdate", "A:Update",
                                        "A:LateUpdate"}));
    EXPECT_EQ(engine.activeScene()->name(), "First");
    EXPECT_EQ(engine.activeScene()->buildIndex(), 0);
}

TEST_F(SceneTest, KeptObjectsSurviveAndOthersGo) {
    Write(
        "scenes/First.json",
        R"({"objects": [{"name": "Keep", "components": [{"type": "Recorder"}]}, {"name": "Drop", "components": [{"type": "Recorder"}]}]})");
    Write("scenes/Second.json", R"({"objects": [{"name": "New"}]})");
    ASSERT_TRUE(LoadAndWait("First")->isDone);
    // Must come before the second load, which removes the objects left in the old scene.
    engine.DontDestroyOnLoad(engine.Find("Keep"));
    // Drops the hooks of the first load, so the counts below come from the scene change alone.
    Calls().clear();
    ASSERT_FALSE(LoadAndWait("Second")->failed);
    EXPECT_NE(engine.Find("Keep"), nullptr);
    EXPECT_EQ(engine.Find("Drop"), nullptr);
    EXPECT_NE(engine.Find("New"), nullptr);
    EXPECT_EQ(Only("Keep:OnDestroy").size(), 0u);
    EXPECT_EQ(Only("Drop:OnDestroy").size(), 1u);
}

TEST_F(SceneTest, AMissingNameLoadsTheLastSceneWithALogLine) {
    Write("scenes/Last.json", R"({"objects": [{"name": "End"}]})");
    std::vector<std::string> lines;
    // The lambda captures nothing and gets the vector through the user pointer, so it has to cast
    // it back.
    eng::Log::SetSink(
        [](eng::LogLevel, std::string_view m, void* u) { static_cast<std::vector<std::string>*>(u)->emplace_back(m); },
        &lines);
    auto op = LoadAndWait("Nowhere");
    // Taken off before lines goes out of scope, as the sink holds a raw pointer to it.
    eng::Log::SetSink(nullptr, nullptr);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(engine.activeScene()->name(), "Last");
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.front().find("Nowhere"), std::string::npos);
}

TEST_F(SceneTest, ReferencesArraysAndPrefabsLoad) {
    Write(
        "prefabs/Enemy.json",
        R"({"name": "Enemy", "tag": "Enemy", "components": [{"type": "Linker", "speed": 2}], "children": [{"name": "Center", "position": [0, 1]}]})");
    // "#rec" names the object whose id is "rec". The same text fills a handle to the object in one
    // field and a handle to its Recorder in the other, according to the field's type.
    Write("scenes/First.json", R"({"objects": [
        {"name": "R", "id": "rec", "components": [{"type": "Recorder", "label": "r"}]},
        {"name": "L", "components": [{"type": "Linker", "speed": 3.5, "waves": [1, 2, 3], "friend": "#rec", "friendRecorder": "#rec"}]},
        {"prefab": "Enemy", "name": "Enemy1", "position": [5, 0], "components": [{"type": "Linker", "speed": 9}]}]})");
    ASSERT_FALSE(LoadAndWait("First")->failed);
    auto* l = engine.Find("L")->GetComponent<Linker>();
    EXPECT_EQ(l->speed, 3.5f);
    EXPECT_EQ(l->waves, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(l->friendObject.Get(), engine.Find("R"));
    EXPECT_EQ(l->friendRecorder.Get(), engine.Find("R")->GetComponent<Recorder>());
    auto* enemy = engine.Find("Enemy1");
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->tag(), "Enemy");
    EXPECT_EQ(enemy->GetComponent<Linker>()->speed, 9) << "placement overrides the prefab's field";
    // Center sits at (0, 1) in the prefab and Enemy1 is placed at (5, 0), so its world height
    // stays 1.
    EXPECT_NEAR(enemy->transform().Find("Center")->position().y, 1, 1e-5);

    auto* copy = eng::SceneLoader::Instantiate("Enemy", nullptr, eng::Vector3{1, 2, 0});
    ASSERT_NE(copy, nullptr);
    // A plain copy keeps the prefab's 2, so the 9 given to Enemy1 changed that placement only.
    EXPECT_EQ(copy->GetComponent<Linker>()->speed, 2);
    EXPECT_NEAR(copy->transform().position().y, 2, 1e-5);
}

TEST_F(SceneTest, BrokenDataNamesFileObjectAndFieldAndLoadsNothing) {
    struct Case {
        std::string text;
        // Pieces of text that the single error line must all contain.
        std::vector<std::string> mustName;
    };
    // The rows cover unknown types and fields, wrong value types, dangling references, missing
    // prefabs, cut-off JSON, nesting and range. "[1]" is the zero-based index of the bad entry in
    // [1, "b"]. Depth 33 is one past the limit, and 100000 checks that extreme nesting also ends
    // in an error message.
    const std::vector<Case> cases = {
        {R"({"objects": [{"name": "X", "components": [{"type": "NoSuchType"}]}]})",
         {"Second.json", "\"X\"", "NoSuchType"}},
        {R"({"objects": [{"name": "X", "components": [{"type": "Linker", "sped": 1}]}]})", {"\"X\"", "Linker", "sped"}},
        {R"({"objects": [{"name": "X", "components": [{"type": "Linker", "speed": "fast"}]}]})",
         {"\"X\"", "speed", "expected number"}},
        {R"({"objects": [{"name": "X", "components": [{"type": "Linker", "waves": [1, "b"]}]}]})",
         {"\"X\"", "waves", "[1]"}},
        {R"({"objects": [{"name": "X", "components": [{"type": "Linker", "friend": "#ghost"}]}]})",
         {"\"X\"", "#ghost"}},
        {R"({"objects": [{"name": "X", "colour": 1}]})", {"\"X\"", "colour"}},
        {R"({"objects": [{"name": [1], "colour": 1}]})", {"Second.json", "colour"}},
        {R"({"objects": [{"name": {"a": 1}}]})", {"Second.json", "name", "expected string"}},
        {R"({"objects": [{"name": "X", "prefab": "Missing"}]})", {"Missing"}},
        {R"({"objects": [ )", {"Second.json", "JSON"}},
        {NestedScene(100000), {"Second.json", "nest more than"}},
        {NestedScene(33), {"Second.json", "nest more than"}},
        {R"({"objects": [{"name": "X", "components": [{"type": "Camera", "orthographicSize": 0}]}]})",
         {"\"X\"", "orthographicSize", "outside"}},
    };
    // Gives the failing loads a scene to leave in place.
    Write("scenes/First.json", R"({"objects": [{"name": "Old"}]})");
    ASSERT_FALSE(LoadAndWait("First")->failed);
    for (const auto& c : cases) {
        Write("scenes/Second.json", c.text);
        std::vector<std::string> lines;
        eng::Log::SetSink(
            [](eng::LogLevel l, std::string_view m, void* u) {
                // Keeps errors only, so lines of other levels do not upset the count of one below.
                if (l == eng::LogLevel::Error) static_cast<std::vector<std::string>*>(u)->emplace_back(m);
            },
            &lines);
        auto op = LoadAndWait("Second");
        // The vector lives for one pass of the loop, so the sink must go before the pass ends.
        eng::Log::SetSink(nullptr, nullptr);
        EXPECT_TRUE(op->failed) << c.text;
        EXPECT_EQ(engine.activeScene()->name(), "First") << "the old scene stays";
        // One broken file gives one error, not a chain of follow-ups. It is an assert because
        // lines[0] is read next.
        ASSERT_EQ(lines.size(), 1u) << c.text;
        for (const auto& needle : c.mustName)
            EXPECT_NE(lines[0].find(needle), std::string::npos) << lines[0] << " lacks " << needle;
    }
}

TEST_F(SceneTest, ObjectsNestedAsDeepAsTheLimitLoad) {
    // 32 levels below the root is the deepest that loads; the failure table holds the 33 that does
    // not.
    Write("scenes/Second.json", NestedScene(32));
    auto op = LoadAndWait("Second");
    ASSERT_FALSE(op->failed);
    EXPECT_EQ(engine.activeScene()->name(), "Second");
}

} // namespace
