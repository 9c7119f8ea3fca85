#pragma once
// The one platform object: owns scenes, clocks, the scheduler and runs the frame loop.
//
// Order inside a frame (RunFrame):
//   1. main-thread queue drained          7. routines, then due delayed calls and delayed destroys
//   2. Input hooks (window events)        8. Tween hooks
//   3. pending scene load step            9. LateUpdate
//   4. Start of components not started   10. Camera hooks
//   5. physics steps of 0.02 s game time: 11. Render hooks
//      FixedUpdate, Physics hooks (contacts),  12. end-of-frame routines
//      fixed-step routines               13. deferred destruction
//   6. Update
#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace eng {

// AfterCamera: what follows the camera once it has moved this frame (background layers).
enum class FrameStage { Input, Physics, Tweens, Camera, AfterCamera, Render, Shutdown };

struct EngineOptions {
    bool headless = true;
    double headlessStep = 1.0 / 60.0; // simulated seconds per frame in headless mode
    std::string dataDir;              // designer data (scenes, prefabs, assets)
    std::string userDataDir;          // the player's data
};

class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static Engine* TryGet();

    const EngineOptions& options() const { return options_; }
    bool headless() const { return options_.headless; }
    const std::string& dataDir() const { return options_.dataDir; }
    const std::string& userDataDir() const { return options_.userDataDir; }

    // ---- frame loop
    void RunFrame();
    // Runs frames until a quit is requested or maxFrames have run (0: no limit). Returns frames run.
    int Run(int maxFrames = 0);
    void RequestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }
    int AddStageHook(FrameStage stage, std::function<void()> hook);
    void RemoveStageHook(int token);

    // ---- clocks
    Clocks& clocks() { return clocks_; }
    const Clocks& clocks() const { return clocks_; }
    void SetDeviceClock(DeviceClock clock) { deviceClock_ = std::move(clock); }
    std::chrono::system_clock::time_point DeviceNow() const;
    Scheduler& scheduler() { return scheduler_; }
    MainThreadQueue& mainThread() { return mainThread_; }
    // The application's pause, as on a phone when it goes to the background or a full-screen ad covers it:
    // while any holder holds it, game and unscaled time stand still (frames still run, real time runs on).
    // Each holder holds it at most once, so holding twice or releasing twice is harmless.
    void HoldPause(const void* holder, bool hold);
    bool pausedByApplication() const { return !pauseHolders_.empty(); }

    // ---- objects
    GameObject* CreateGameObject(const std::string& name, Transform* parent = nullptr);
    // Destroys at the end of the frame (or after a delay of game time).
    void Destroy(GameObject* object, float delay = 0);
    void Destroy(Component* component);
    // Destroys at once; for scene unloads and tests.
    void DestroyImmediate(GameObject* object);
    void DontDestroyOnLoad(GameObject* object);
    Scene* activeScene() { return activeScene_; }
    Scene* persistentScene() { return persistent_.get(); }

    // Finds in every loaded scene, in order (active scene first, then objects kept across loads).
    template <class T> T* FindObjectOfType(bool includeInactive = false);
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    GameObject* Find(const std::string& name); // active objects only; "A/B" paths from a root
    GameObject* FindWithTag(const std::string& tag);
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
    void ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive);

    // ---- scenes
    void SetBuildList(std::vector<std::string> sceneNames);
    const std::vector<std::string>& buildList() const { return buildList_; }
    int GetBuildIndexByName(const std::string& name) const;
    // Loads a scene by build index over the next frames; the old scene's objects go except those kept.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    // A name missing from the build list loads its last scene (with a log line).
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Runs after a new scene's creation and enable hooks and before its start hooks.
    int AddSceneLoadedListener(std::function<void(Scene&)> listener);
    void RemoveSceneLoadedListener(int token);
    // Builds a scene file into a fresh scene; on error names file, object and field and returns null.
    using SceneBuilder = std::function<std::unique_ptr<Scene>(const std::string& name, int index, std::string& error)>;
    void SetSceneBuilder(SceneBuilder builder) { sceneBuilder_ = std::move(builder); }

    // ---- per-engine state of modules (physics world, renderer, prefab cache, ...), made on first use
    struct Service {
        virtual ~Service() = default;
    };
    template <class T> T& GetService() {
        auto it = services_.find(typeid(T));
        if (it != services_.end()) return static_cast<T&>(*it->second);
        auto made = std::make_unique<T>();
        T& ref = *made;
        services_.emplace(typeid(T), std::move(made));
        serviceOrder_.push_back(typeid(T));
        return ref;
    }
    template <class T> T* FindService() {
        auto it = services_.find(typeid(T));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    // Layer names, 32 of them; an unnamed layer is "".
    std::array<std::string, 32>& layerNames() { return layerNames_; }
    int NameToLayer(const std::string& name) const;

    // ---- used by GameObject and Component
    void OnComponentEnabled(Component& c);
    void OnComponentDisabled(Component& c);
    void AwakeAndEnable(GameObject& root);
    // Makes a built (not yet awake) scene the active one: unloads the old one and runs the hooks.
    void ActivateScene(std::unique_ptr<Scene> scene);
    size_t updateListSize() const { return updatables_.size(); }

private:
    void RunStarts();
    void RunPhysicsSteps();
    void CallUpdate(void (Component::*hook)());
    void CompactUpdatables();
    void RunStage(FrameStage stage);
    void StepSceneLoad();
    void FlushDestroyed();
    void DestroyNow(GameObject* object);
    void UnloadScene(Scene& scene);
    void AdvanceClocks();

    static Engine* current_;
    EngineOptions options_;
    Clocks clocks_;
    Scheduler scheduler_;
    MainThreadQueue mainThread_;
    DeviceClock deviceClock_;
    std::chrono::steady_clock::time_point startWall_;
    std::chrono::steady_clock::time_point lastFrameWall_;
    std::chrono::system_clock::time_point startDevice_;
    double fixedAccumulator_ = 0;
    bool quit_ = false;
    std::vector<const void*> pauseHolders_;

    struct Hook {
        int token;
        FrameStage stage;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks_;
    int nextToken_ = 1;

    std::vector<std::string> buildList_;
    std::unique_ptr<Scene> active_;
    Scene* activeScene_ = nullptr;
    std::unique_ptr<Scene> persistent_;
    SceneBuilder sceneBuilder_;
    struct PendingLoad {
        std::shared_ptr<AsyncOperation> op;
        std::unique_ptr<Scene> built;
        int step = 0;
    };
    std::vector<PendingLoad> loads_;
    std::vector<std::pair<int, std::function<void(Scene&)>>> sceneLoaded_;

    std::unordered_map<std::type_index, std::unique_ptr<Service>> services_;
    std::vector<std::type_index> serviceOrder_;
    std::array<std::string, 32> layerNames_{};

    std::vector<Component*> updatables_;
    bool updatablesDirty_ = false;
    std::vector<Handle<Component>> startQueue_;
    std::vector<Handle<GameObject>> destroyQueue_;
    std::vector<Handle<Component>> componentDestroyQueue_;
    struct DelayedDestroy {
        Handle<GameObject> object;
        double at;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
};

template <class T> T* Engine::FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    ForEachObject(
        [&](GameObject& go) {
            if (found) return;
            for (auto& c : go.components()) {
                auto* t = detail::ComponentAs<T>(c.get(), c->concreteType());
                if (t && !c->destroying_ && (includeInactive || t->isActiveAndEnabled())) {
                    found = t;
                    return;
                }
            }
        },
        includeInactive);
    return found;
}

template <class T> std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    ForEachObject(
        [&](GameObject& go) {
            for (auto& c : go.components()) {
                auto* t = detail::ComponentAs<T>(c.get(), c->concreteType());
                if (t && !c->destroying_ && (includeInactive || t->isActiveAndEnabled())) out.push_back(t);
            }
        },
        includeInactive);
    return out;
}

// Instantiation helpers for components and game code.
inline void Destroy(GameObject* object, float delay = 0) { Engine::Get().Destroy(object, delay); }
inline void Destroy(Component* component) { Engine::Get().Destroy(component); }

} // namespace eng
