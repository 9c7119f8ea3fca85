/*
 * Gives engine tests a headless engine per test and a component that writes each hook call into
 * one shared list. Tests act on the engine, advance it with Frames and compare the list with the
 * order they expect. A fixture that overrides SetUp has to call this one, which empties the list.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneLoader.h"

namespace coretest {

// Every hook call a Recorder sees, as "name:Hook".
inline std::vector<std::string>& Calls() {
    // One list serves the whole process, so entries outlive a test until something clears them.
    static std::vector<std::string> calls;
    return calls;
}

class Recorder : public eng::Component {
    ENG_COMPONENT(Recorder)
public:
    std::string label;
    int updates = 0;
    void Note(const char* hook) { Calls().push_back((label.empty() ? name() : label) + ":" + hook); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++updates;
        Note("Update");
    }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

struct EngineTest : ::testing::Test {
    eng::Engine engine{
        eng::EngineOptions{.headless = true, .headlessStep = 1.0 / 50.0, .dataDir = GAME_SOURCE_DIR "/data"}};
    void SetUp() override { Calls().clear(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame();
    }
    // Calls filtered to one hook kind or one object.
    static std::vector<std::string> Only(const std::string& needle) {
        std::vector<std::string> out;
        for (auto& c : Calls())
            if (c.find(needle) != std::string::npos) out.push_back(c);
        return out;
    }
};

} // namespace coretest
