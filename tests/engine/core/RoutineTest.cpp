/*
 * Checks when coroutines, tasks, delayed calls and posted work resume, and what ends them. Runner
 * stamps each mark with the frame number, so a test can compare the exact frame in which a wait
 * finished. One frame lasts 0.02 s, which turns each delay into a frame count. Routines start
 * between frames, run at once up to their first wait, and later go on from inside RunFrame. The
 * last tests cover disabling, destroying, stopping and work from another thread.
 */
#include <thread>

#include "CoreFixture.h"

using namespace coretest;

namespace {

struct Runner : eng::Component {
    std::vector<std::string> log;
    int startFrame = 0;
    void Mark(const std::string& s) { log.push_back(s + "@" + std::to_string(eng::Time::frameCount())); }
};

eng::Routine Sub(Runner* r) {
    r->Mark("sub-start");
    co_await eng::NextFrame();
    r->Mark("sub-end");
}

// The delay is in milliseconds: 100 is five frames, so a start at frame 1 is marked at frame 6.
eng::Task<int> Compute(Runner* r) {
    co_await eng::Delay(100);
    r->Mark("computed");
    co_return 7;
}

using Strings = std::vector<std::string>;

struct WaitCase {
    const char* what;
    std::function<eng::Routine(Runner*)> body;
    // Total frames for the case, including the one run before the routine starts.
    int frames;
    Strings expected;
};

TEST_F(EngineTest, EachWaitResumesAtItsPoint) {
    // 50 frames per second of every clock in this fixture.
    const std::vector<WaitCase> cases = {
        {"next frame",
         [](Runner* r) -> eng::Routine {
             r->Mark("a");
             co_await eng::NextFrame();
             r->Mark("b");
         },
         2,
         {"a@1", "b@2"}},
        {"game seconds",
         [](Runner* r) -> eng::Routine {
             // 0.1 s is five steps of 0.02 s, so a routine started at frame 1 resumes at frame 6.
             co_await eng::WaitForSeconds(0.1);
             r->Mark("b");
         },
         10,
         {"b@6"}},
        {"real seconds",
         [](Runner* r) -> eng::Routine {
             co_await eng::WaitForSecondsRealtime(0.1);
             r->Mark("b");
         },
         10,
         {"b@6"}},
        {"condition",
         [](Runner* r) -> eng::Routine {
             // The start frame rebases to 1, so the condition first holds at 1 + 3 = 4.
             co_await eng::WaitUntil{[r] { return eng::Time::frameCount() >= r->startFrame + 3; }};
             r->Mark("b");
         },
         6,
         {"b@4"}},
        {"sub-routine inline",
         [](Runner* r) -> eng::Routine {
             co_await Sub(r);
             r->Mark("after");
         },
         3,
         {"sub-start@1", "sub-end@2", "after@2"}},
        {"task value",
         [](Runner* r) -> eng::Routine {
             int v = co_await Compute(r);
             r->Mark("v" + std::to_string(v));
         },
         8,
         {"computed@6", "v7@6"}},
        {"end of frame",
         [](Runner* r) -> eng::Routine {
             // The routine starts after frame 1 has ended, so the next end of frame is that of
             // frame 2. That lies past frame 2's physics step, which leaves the fixed wait to
             // frame 3.
             co_await eng::WaitForEndOfFrame();
             r->Mark("eof");
             co_await eng::WaitForFixedUpdate();
             r->Mark("fixed");
         },
         3,
         {"eof@2", "fixed@3"}},
    };
    for (const auto& c : cases) {
        eng::Engine::Get(); // same engine, fresh object per case
        auto* go = engine.CreateGameObject(c.what);
        auto* r = go->AddComponent<Runner>();
        // The frame counter runs on from case to case, so it is taken here and subtracted from the
        // marks below.
        int base = engine.clocks().frameCount;
        engine.RunFrame(); // the routine starts between frames base+1 and base+2
        r->startFrame = engine.clocks().frameCount;
        r->StartCoroutine(c.body(r));
        // One of the case's frames has already run above.
        Frames(c.frames - 1);
        Strings rebased;
        for (auto& s : r->log) {
            auto at = s.find('@');
            // With a base of 20, "b@26" becomes "b@6".
            rebased.push_back(s.substr(0, at + 1) + std::to_string(std::stoi(s.substr(at + 1)) - base));
        }
        EXPECT_EQ(rebased, c.expected) << c.what;
        // Queues the object and runs a frame, so no routine of this case is still going in the
        // next.
        engine.Destroy(go);
        Frames(1);
    }
}

TEST_F(EngineTest, TimeScaleZeroStopsOnlyGameTime) {
    auto* r = engine.CreateGameObject("R")->AddComponent<Runner>();
    // The runner is passed as a parameter because parameters are copied into the coroutine. A
    // capture would live in the temporary lambda, which is gone before the first resume.
    r->StartCoroutine([](Runner* self) -> eng::Routine {
        co_await eng::WaitForSeconds(0.05);
        self->Mark("game");
    }(r));
    r->StartCoroutine([](Runner* self) -> eng::Routine {
        co_await eng::WaitForSecondsUnscaled(0.05);
        self->Mark("unscaled");
    }(r));
    r->StartCoroutine([](Runner* self) -> eng::Routine {
        co_await eng::WaitForSecondsRealtime(0.05);
        self->Mark("real");
    }(r));
    // Set after the three routines have started, so all of them are already waiting when game time
    // stops.
    eng::Time::SetTimeScale(0);
    double before = engine.clocks().time;
    Frames(10);
    EXPECT_EQ(engine.clocks().time, before);
    // 0.05 s falls due in the third frame, so ten frames are plenty for the unscaled and real
    // waits, while the game wait has made no progress.
    EXPECT_EQ(r->log.size(), 2u);
    eng::Time::SetTimeScale(1);
    Frames(5);
    EXPECT_EQ(r->log.size(), 3u);
    EXPECT_EQ(r->log.back().substr(0, 4), "game");
}

TEST_F(EngineTest, RoutinesStopWithTheirObjectAndTasksOnlyOnDestroy) {
    auto* go = engine.CreateGameObject("G");
    auto* r = go->AddComponent<Runner>();
    int ticks = 0, taskTicks = 0;
    r->StartCoroutine([](int* t) -> eng::Routine {
        for (;;) {
            ++*t;
            co_await eng::NextFrame();
        }
    }(&ticks));
    r->StartTask([](int* t) -> eng::Task<void> {
        for (;;) {
            ++*t;
            // 20 ms equals one frame step, so the task ticks about once a frame.
            co_await eng::Delay(20);
        }
    }(&taskTicks));
    Frames(3);
    go->SetActive(false);
    // Taken after the object is disabled, so any further tick would show up as a difference.
    int atDisable = ticks;
    Frames(3);
    EXPECT_EQ(ticks, atDisable) << "a routine ends when its object is disabled";
    EXPECT_GT(taskTicks, 3) << "a task keeps running while disabled";
    go->SetActive(true);
    Frames(2);
    EXPECT_EQ(ticks, atDisable) << "and does not come back";
    engine.Destroy(go);
    Frames(1); // destruction happens at the end of this frame
    int tasksAtDestroy = taskTicks;
    Frames(3);
    EXPECT_EQ(taskTicks, tasksAtDestroy);
    // Neither the ended routine nor the task may leave an entry behind in the scheduler.
    EXPECT_EQ(engine.scheduler().runningCount(), 0u);
}

TEST_F(EngineTest, StoppingAndWaitingForAnotherRoutine) {
    auto* r = engine.CreateGameObject("S")->AddComponent<Runner>();
    auto worker = r->StartCoroutine([](Runner* s) -> eng::Routine {
        co_await eng::WaitForSeconds(0.1);
        s->Mark("worker");
    }(r));
    r->StartCoroutine([](Runner* s, eng::RoutineHandle w) -> eng::Routine {
        // The handle is passed by value, so the waiter holds its own copy across the wait.
        co_await eng::WaitForRoutine{w};
        s->Mark("waiter");
    }(r, worker));
    auto stopped = r->StartCoroutine([](Runner* s) -> eng::Routine {
        co_await eng::WaitForSeconds(0.05);
        s->Mark("never");
    }(r));
    // Stopped before any frame runs. Ten frames are well past its 0.05 s, so a log of exactly two
    // entries proves it never resumed.
    r->StopCoroutine(stopped);
    Frames(10);
    ASSERT_EQ(r->log.size(), 2u);
    EXPECT_EQ(r->log[0].substr(0, 6), "worker");
    EXPECT_EQ(r->log[1].substr(0, 6), "waiter");
}

TEST_F(EngineTest, DelayedCallsEndWithTheirComponent) {
    auto* go = engine.CreateGameObject("I");
    auto* r = go->AddComponent<Runner>();
    int calls = 0;
    r->Invoke(
        "Fire", [&] { ++calls; }, 0.1f);
    r->Invoke(
        "Other", [&] { calls += 100; }, 0.1f);
    // The name is the key: only "Other" is dropped. Had it run, calls would be 101 instead of 1.
    r->CancelInvoke("Other");
    EXPECT_TRUE(r->IsInvoking("Fire"));
    Frames(6);
    EXPECT_EQ(calls, 1);
    r->Invoke(
        "Fire", [&] { ++calls; }, 0.1f);
    // Destroyed long before the 0.1 s are up. The ten frames after it cover 0.2 s, enough for a
    // surviving call to fire.
    engine.Destroy(go);
    Frames(10);
    EXPECT_EQ(calls, 1);
}

TEST_F(EngineTest, AnyThreadPostsToTheNextFrame) {
    std::vector<int> seen;
    std::thread t([&] {
        for (int i = 0; i < 100; ++i) engine.mainThread().Post([&seen, i] { seen.push_back(i); });
    });
    // After the join only this thread touches seen, so the vector needs no lock.
    t.join();
    EXPECT_TRUE(seen.empty());
    // The outer call runs after the hundred already queued and posts the inner one during that
    // same drain, so -1 must not appear until the second frame.
    engine.mainThread().Post([&] { engine.mainThread().Post([&] { seen.push_back(-1); }); });
    Frames(1);
    ASSERT_EQ(seen.size(), 100u);
    EXPECT_EQ(seen[99], 99);
    Frames(1);
    EXPECT_EQ(seen.back(), -1) << "work posted while draining waits a frame";
}

} // namespace
