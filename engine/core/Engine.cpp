/*
 * Runs the game from a single Engine that holds the scenes, clocks, scheduler, stage hooks and
 * services. RunFrame steps the clocks, then goes through input, scene loading, starts, physics,
 * updates, camera, rendering and cleanup in a fixed order. Components come in through
 * AwakeAndEnable, which leads to the update list and the start queue, and go out through
 * FlushDestroyed or DestroyNow. Hooks may change the very lists being walked, so loops go by index
 * or over copies, update slots are blanked and closed up later, and Destroy only queues its work.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <thread>

#include "engine/core/Log.h"

namespace eng {

Engine* Engine::current_ = nullptr;

Engine::Engine(EngineOptions options)
    : options_(std::move(options)), scheduler_(clocks_), startWall_(std::chrono::steady_clock::now()),
      lastFrameWall_(startWall_), startDevice_(std::chrono::system_clock::now()) {
    assert(!current_ && "one engine at a time");
    current_ = this;
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    persistent_->loaded_ = true;
    layerNames_[0] = "Default";
    // An empty scene stands in until the first load, so objects created before then have an owner.
    active_ = std::make_unique<Scene>("Untitled", -1);
    active_->loaded_ = true;
    activeScene_ = active_.get();
}

Engine::~Engine() {
    // Shutdown hooks run while scenes and services still exist. Scenes go before services, so that
    // OnDisable and OnDestroy can still reach a service, and services go last entry first. The
    // current engine is cleared at the very end because those hooks call Engine::Get.
    RunStage(FrameStage::Shutdown);
    loads_.clear();
    if (active_) UnloadScene(*active_);
    UnloadScene(*persistent_);
    FlushDestroyed();
    hooks_.clear();
    for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) services_.erase(*it);
    current_ = nullptr;
}

Engine& Engine::Get() {
    assert(current_ && "no engine running");
    return *current_;
}

Engine* Engine::TryGet() { return current_; }

// ---------------------------------------------------------------- frame loop

void Engine::AdvanceClocks() {
    double step;
    if (options_.headless) {
        step = options_.headlessStep;
        clocks_.realtime += step;
    } else {
        auto now = std::chrono::steady_clock::now();
        step = std::chrono::duration<double>(now - lastFrameWall_).count();
        lastFrameWall_ = now;
        clocks_.realtime = std::chrono::duration<double>(now - startWall_).count();
        // Only the game's step is capped, not realtime: with a maximum of 0.1, a stall of 2
        // seconds moves realtime by 2 and the game by 0.1.
        step = std::min(step, static_cast<double>(clocks_.maximumDeltaTime));
    }
    // The first measured step would count the setup time since construction, so it is dropped. A
    // headless step is a fixed amount and is kept.
    if (clocks_.frameCount == 0) step = options_.headless ? step : 0.0;
    // A paused application's frames still run (an ad over it counts down on real time), but its game stands still.
    if (pausedByApplication()) step = 0.0;
    clocks_.unscaledDeltaTime = static_cast<float>(step);
    clocks_.unscaledTime += step;
    clocks_.deltaTime = static_cast<float>(step * clocks_.timeScale);
    clocks_.time += step * clocks_.timeScale;
    clocks_.frameCount++;
}

void Engine::RunFrame() {
    AdvanceClocks();
    mainThread_.Drain();
    RunStage(FrameStage::Input);
    // A scene activated here has its components queued for Start, so the next line starts them and
    // they get their first Update in this same frame.
    StepSceneLoad();
    RunStarts();
    RunPhysicsSteps();
    CallUpdate(&Component::Update);
    scheduler_.ResumeFrameWaits();
    scheduler_.RunDueInvokes();
    // Due times are in scaled game time, so a time scale of 0 holds them back. Destroy only queues
    // the object, and FlushDestroyed frees it at the end of this frame. After an erase the next
    // entry has moved into slot i, so i stays.
    for (size_t i = 0; i < delayedDestroys_.size();) {
        if (clocks_.time >= delayedDestroys_[i].at) {
            if (GameObject* go = delayedDestroys_[i].object.Get()) Destroy(go);
            delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    RunStage(FrameStage::Tweens);
    CallUpdate(&Component::LateUpdate);
    RunStage(FrameStage::Camera);
    RunStage(FrameStage::AfterCamera);
    RunStage(FrameStage::Render);
    scheduler_.ResumeEndOfFrameWaits();
    FlushDestroyed();
    CompactUpdatables();
}

int Engine::Run(int maxFrames) {
    int frames = 0;
    auto next = std::chrono::steady_clock::now();
    while (!quit_) {
        RunFrame();
        ++frames;
        if (maxFrames > 0 && frames >= maxFrames) break;
        if (!options_.headless && clocks_.targetFrameRate > 0) {
            // The deadline moves on by a fixed amount (16666 microseconds at 60 frames per second)
            // instead of starting from the time of waking, so small oversleeps do not add up.
            next += std::chrono::microseconds(1000000 / clocks_.targetFrameRate);
            auto now = std::chrono::steady_clock::now();
            if (next > now) std::this_thread::sleep_until(next);
            else next = now; // running late: do not try to catch up
        }
    }
    return frames;
}

int Engine::AddStageHook(FrameStage stage, std::function<void()> hook) {
    int token = nextToken_++;
    hooks_.push_back({token, stage, std::move(hook)});
    return token;
}

void Engine::RemoveStageHook(int token) {
    // The entry is only emptied, because a hook may remove itself or another while RunStage is
    // indexing this list. RunStage erases the empty entries after its loop.
    for (auto& h : hooks_)
        if (h.token == token) h.fn = nullptr;
}

void Engine::RunStage(FrameStage stage) {
    // The size is read again on each turn, so a hook added for this stage by a running hook is
    // still called in the same pass.
    for (size_t i = 0; i < hooks_.size(); ++i)
        if (hooks_[i].stage == stage && hooks_[i].fn) {
            auto fn = hooks_[i].fn; // a hook may add hooks
            fn();
        }
    std::erase_if(hooks_, [](const Hook& h) { return !h.fn; });
}

void Engine::RunStarts() {
    // A Start that enables other components makes this queue grow, and they are started in the
    // same pass.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i].Get();
        if (!c) continue;
        // Cleared before the check below, so a component that was disabled while waiting can be
        // queued again when it is next enabled.
        c->startQueued_ = false;
        if (c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
    }
    startQueue_.clear();
}

void Engine::RunPhysicsSteps() {
    // Frame time is saved up and spent in whole fixed steps: with a fixed step of 0.02, a frame of
    // 0.05 runs two steps and carries 0.01 over. The small tolerance in the loop keeps rounding
    // from putting off a step that is due.
    fixedAccumulator_ += static_cast<double>(clocks_.unscaledDeltaTime) * clocks_.timeScale;
    int steps = 0;
    const double fixed = clocks_.fixedDeltaTime;
    while (fixedAccumulator_ + 1e-7 >= fixed && steps < 8) {
        fixedAccumulator_ -= fixed;
        ++steps;
        // While this is set, Time::deltaTime and Time::time answer with the fixed clock, so the
        // same code works in FixedUpdate and Update.
        clocks_.inFixedStep = true;
        clocks_.fixedTime += fixed;
        CallUpdate(&Component::FixedUpdate);
        RunStage(FrameStage::Physics);
        scheduler_.ResumeFixedStepWaits();
        clocks_.inFixedStep = false;
    }
    if (steps == 8) fixedAccumulator_ = 0; // far behind: drop the rest rather than spiral
}

void Engine::CallUpdate(void (Component::*hook)()) {
    // The count is taken up front, so components enabled during the pass wait for the next one.
    // Those disabled during it leave a null slot, and those whose Start has not run yet are passed
    // over.
    const size_t count = updatables_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = updatables_[i];
        if (c && c->started_) (c->*hook)();
    }
}

void Engine::CompactUpdatables() {
    if (!updatablesDirty_) return;
    // Closes the gaps without changing the call order and tells each moved component its new slot:
    // A, null, C becomes A, C, and C's slot goes from 2 to 1.
    size_t out = 0;
    for (size_t i = 0; i < updatables_.size(); ++i) {
        if (Component* c = updatables_[i]) {
            c->updateSlot_ = static_cast<int>(out);
            updatables_[out++] = c;
        }
    }
    updatables_.resize(out);
    updatablesDirty_ = false;
}

// ---------------------------------------------------------------- lifecycle

void Engine::OnComponentEnabled(Component& c) {
    // All the bookkeeping comes before OnEnable, so a component that disables itself in that hook
    // is seen as enabled and is taken out again properly.
    c.enabledCalled_ = true;
    if (c.updateSlot_ < 0) {
        c.updateSlot_ = static_cast<int>(updatables_.size());
        updatables_.push_back(&c);
    }
    // Start runs once in a component's life; the queued flag prevents a second entry when it is
    // switched off and on before RunStarts.
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        startQueue_.emplace_back(&c);
    }
    c.OnEnable();
}

void Engine::OnComponentDisabled(Component& c) {
    c.enabledCalled_ = false;
    if (c.updateSlot_ >= 0) {
        // The slot is blanked, not erased, since CallUpdate may be walking the list and other
        // components hold their slot numbers.
        updatables_[static_cast<size_t>(c.updateSlot_)] = nullptr;
        c.updateSlot_ = -1;
        updatablesDirty_ = true;
    }
    scheduler_.StopOwner(&c, false);
    c.OnDisable();
}

void Engine::AwakeAndEnable(GameObject& root) {
    if (!root.activeInHierarchy()) return;
    // Each component gets Awake and then OnEnable before the next one gets Awake, and an object's
    // components come before its children. Hooks may add components or children, so both loops go
    // by index and read the size afresh.
    for (size_t i = 0; i < root.components_.size(); ++i) {
        Component* c = root.components_[i].get();
        if (c->destroying_) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        if (!root.activeInHierarchy()) return; // the creation hook turned its object off
        if (c->enabled_ && !c->enabledCalled_ && !c->destroying_) OnComponentEnabled(*c);
        if (!root.activeInHierarchy()) return;
    }
    for (size_t i = 0; i < root.transform_.children().size(); ++i) {
        GameObject& child = root.transform_.children()[i]->gameObject();
        if (child.activeSelf_) AwakeAndEnable(child);
    }
}

// ---------------------------------------------------------------- objects

GameObject* Engine::CreateGameObject(const std::string& name, Transform* parent) {
    auto go = std::make_unique<GameObject>(name);
    GameObject* raw = go.get();
    // A child joins its parent's scene, which may be the persistent one. The scene owns every
    // object here, but only those without a parent are listed as roots.
    Scene* scene = parent ? parent->gameObject().scene() : activeScene_;
    if (!scene) scene = activeScene_;
    scene->Adopt(std::move(go));
    if (parent) parent->AttachChild(&raw->transform());
    else scene->AddRoot(raw);
    return raw;
}

void Engine::Destroy(GameObject* object, float delay) {
    if (!object || object->destroyQueued_) return;
    // A delayed call does not set the queued flag, so a later call without delay can still destroy
    // the object sooner.
    if (delay > 0) {
        delayedDestroys_.push_back({Handle<GameObject>(object), clocks_.time + delay});
        return;
    }
    object->destroyQueued_ = true;
    destroyQueue_.emplace_back(object);
}

void Engine::Destroy(Component* component) {
    if (!component || component->destroying_) return;
    // Nothing is marked yet, so a component may be queued twice; FlushDestroyed passes over
    // entries that are gone or already being destroyed.
    componentDestroyQueue_.emplace_back(component);
}

void Engine::DestroyImmediate(GameObject* object) {
    if (object) DestroyNow(object);
}

void Engine::FlushDestroyed() {
    // OnDisable and OnDestroy may queue more destruction. The queues are therefore moved out
    // before they are walked, and the loop repeats until both stay empty.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& h : components) {
            Component* c = h.Get();
            if (!c || c->destroying_) continue;
            GameObject& go = c->gameObject();
            if (c->enabledCalled_) OnComponentDisabled(*c);
            // Set after OnDisable but before OnDestroy, so that StartTask and Invoke called from
            // OnDestroy are refused and leave no work owned by a freed component.
            c->destroying_ = true;
            scheduler_.StopOwner(c, true);
            if (c->awoken_) c->OnDestroy();
            auto& list = go.components_;
            // The position is looked up only now because the hooks above may have changed the
            // list.
            auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
            if (it != list.end()) list.erase(it);
        }
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& h : objects)
            if (GameObject* go = h.Get()) DestroyNow(go);
    }
}

void Engine::DestroyNow(GameObject* object) {
    if (!object || object->destroyed_) return;
    // Disable hooks for what was running.
    if (object->activeInHierarchy()) object->PropagateActive(false);
    // Destruction hooks, parents first.
    std::vector<GameObject*> subtree;
    object->ForEachInSubtree([&](GameObject& go) { subtree.push_back(&go); }, true);
    for (GameObject* go : subtree) {
        // Marked before the hooks run, so a hook that destroys this object again returns at once
        // and ForEachObject no longer reports it.
        go->destroyed_ = true;
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            if (c->destroying_) continue;
            if (c->enabledCalled_) OnComponentDisabled(*c);
            c->destroying_ = true;
            scheduler_.StopOwner(c, true);
            if (c->awoken_) c->OnDestroy();
        }
    }
    // Detach and free.
    Scene* scene = object->scene();
    // Detaching waits until the hooks are done, so OnDestroy can still reach the parent and the
    // scene.
    if (Transform* parent = object->transform().parent()) parent->DetachChild(&object->transform());
    else if (scene) scene->RemoveRoot(object);
    // The whole subtree is taken out of its scenes before the first object is freed, so no
    // destructor runs while the rest is still being released.
    std::vector<std::unique_ptr<GameObject>> freed;
    for (GameObject* go : subtree) {
        if (go->scene()) freed.push_back(go->scene()->Release(go));
    }
    freed.clear();
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object || object->destroyed_) return;
    if (object->transform().parent()) object->transform().SetParent(nullptr, true);
    Scene* from = object->scene();
    if (!from || from == persistent_.get()) return;
    std::vector<GameObject*> subtree;
    object->ForEachInSubtree([&](GameObject& go) { subtree.push_back(&go); }, true);
    from->RemoveRoot(object);
    // A scene owns children as well as roots, so ownership moves object by object, though only the
    // top one is listed as a root.
    for (GameObject* go : subtree) persistent_->Adopt(from->Release(go));
    persistent_->AddRoot(object);
}

void Engine::ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive) {
    for (Scene* scene : {activeScene_, persistent_.get()}) {
        if (!scene) continue;
        auto roots = scene->roots();
        for (GameObject* root : roots) {
            if (root->destroyed_) continue;
            root->ForEachInSubtree(
                [&](GameObject& go) {
                    if (!go.destroyed_) fn(go);
                },
                includeInactive);
        }
    }
}

GameObject* Engine::Find(const std::string& name) {
    // The search starts at index 1 so that a leading slash is not taken for the separator. For
    // "/UI/Panel/Button" the separator is at 3, the root name is "UI", and "Panel/Button" is
    // looked up below that root. A name without a separator is matched against active objects at
    // any depth.
    size_t slash = name.find('/', 1);
    std::string first = name.substr(name[0] == '/' ? 1 : 0,
                                    slash == std::string::npos ? std::string::npos : slash - (name[0] == '/' ? 1 : 0));
    GameObject* found = nullptr;
    if (slash != std::string::npos) {
        for (Scene* scene : {activeScene_, persistent_.get()})
            for (GameObject* root : scene->roots())
                if (!found && root->name() == first && root->activeInHierarchy())
                    if (Transform* t = root->transform().Find(name.substr(slash + 1));
                        t && t->gameObject().activeInHierarchy())
                        found = &t->gameObject();
        return found;
    }
    ForEachObject(
        [&](GameObject& go) {
            if (!found && go.name() == name) found = &go;
        },
        false);
    return found;
}

GameObject* Engine::FindWithTag(const std::string& tag) {
    GameObject* found = nullptr;
    ForEachObject(
        [&](GameObject& go) {
            if (!found && go.tag() == tag) found = &go;
        },
        false);
    return found;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    ForEachObject(
        [&](GameObject& go) {
            if (go.tag() == tag) out.push_back(&go);
        },
        false);
    return out;
}

int Engine::NameToLayer(const std::string& name) const {
    // An empty name gives -1 even if some layer has no name.
    for (size_t i = 0; i < layerNames_.size(); ++i)
        if (!name.empty() && layerNames_[i] == name) return static_cast<int>(i);
    return -1;
}

// ---------------------------------------------------------------- clocks

void Engine::HoldPause(const void* holder, bool hold) {
    // A holder counts once however often it holds, so one release undoes it, and other holders are
    // not affected.
    const auto it = std::find(pauseHolders_.begin(), pauseHolders_.end(), holder);
    if (hold && it == pauseHolders_.end()) pauseHolders_.push_back(holder);
    if (!hold && it != pauseHolders_.end()) pauseHolders_.erase(it);
}

std::chrono::system_clock::time_point Engine::DeviceNow() const {
    // A clock that was set wins. A headless run counts from its start date by simulated time, so
    // 120 frames of 0.5 seconds move the date on by a minute.
    if (deviceClock_) return deviceClock_();
    if (options_.headless)
        return startDevice_ +
            std::chrono::duration_cast<std::chrono::system_clock::duration>(
                   std::chrono::duration<double>(clocks_.realtime));
    return std::chrono::system_clock::now();
}

float Time::deltaTime() {
    const Clocks& c = Engine::Get().clocks();
    return c.inFixedStep ? c.fixedDeltaTime : c.deltaTime;
}
float Time::unscaledDeltaTime() { return Engine::Get().clocks().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return Engine::Get().clocks().fixedDeltaTime; }
double Time::time() {
    const Clocks& c = Engine::Get().clocks();
    return c.inFixedStep ? c.fixedTime : c.time;
}
double Time::unscaledTime() { return Engine::Get().clocks().unscaledTime; }
double Time::realtimeSinceStartup() { return Engine::Get().clocks().realtime; }
float Time::timeScale() { return Engine::Get().clocks().timeScale; }
// Negative scales become 0, which stops scaled time while unscaled time goes on.
void Time::SetTimeScale(float scale) { Engine::Get().clocks().timeScale = std::max(0.0f, scale); }
int Time::frameCount() { return Engine::Get().clocks().frameCount; }
int Time::targetFrameRate() { return Engine::Get().clocks().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { Engine::Get().clocks().targetFrameRate = fps; }

// ---------------------------------------------------------------- scenes

void Engine::SetBuildList(std::vector<std::string> sceneNames) { buildList_ = std::move(sceneNames); }

int Engine::GetBuildIndexByName(const std::string& name) const {
    for (size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i] == name) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(const std::string& name) {
    int index = GetBuildIndexByName(name);
    if (index < 0) {
        // With an empty build list this gives -1, which the overload below turns into a failed
        // operation.
        index = static_cast<int>(buildList_.size()) - 1;
        Log::Warning("Scene \"{}\" is not in the build list; loading the last scene instead", name);
    }
    return LoadSceneAsync(index);
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    op->buildIndex = buildIndex;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        Log::Error("No scene at build index {}", buildIndex);
        // The caller gets an operation even on failure, and it is already done, so code waiting on
        // isDone does not wait forever.
        op->failed = op->isDone = true;
        return op;
    }
    op->sceneName = buildList_[static_cast<size_t>(buildIndex)];
    loads_.push_back({op, nullptr, 0});
    return op;
}

void Engine::StepSceneLoad() {
    if (loads_.empty()) return;
    // Only the front load advances, so queued loads run one after another, each taking two frames
    // if its build succeeds.
    PendingLoad& load = loads_.front();
    if (load.step == 0) {
        // First frame: read and build the new scene without waking it.
        std::string error;
        if (sceneBuilder_) load.built = sceneBuilder_(load.op->sceneName, load.op->buildIndex, error);
        else error = "no scene builder set";
        if (!load.built) {
            Log::Error("Scene \"{}\" did not load: {}", load.op->sceneName, error);
            load.op->failed = load.op->isDone = true;
            loads_.erase(loads_.begin());
            return;
        }
        load.op->progress = 0.9f;
        load.step = 1;
        return;
    }
    // Second frame: swap scenes and run the hooks.
    auto op = load.op;
    // The scene and operation are taken out before the erase ends the life of the entry, and the
    // erase comes before activation because hooks run there may queue another load.
    auto built = std::move(load.built);
    loads_.erase(loads_.begin());
    ActivateScene(std::move(built));
    op->progress = 1;
    op->isDone = true;
}

void Engine::ActivateScene(std::unique_ptr<Scene> scene) {
    // The old scene's hooks run while it is still the active one, and destruction they queued is
    // flushed before the scene itself is freed.
    if (active_) UnloadScene(*active_);
    FlushDestroyed();
    active_ = std::move(scene);
    activeScene_ = active_.get();
    activeScene_->loaded_ = true;
    auto roots = activeScene_->roots();
    for (GameObject* root : roots)
        if (!root->destroyed_) AwakeAndEnable(*root);
    // Listeners may add or remove listeners, so a copy is walked; one removed during this round is
    // still called in it.
    auto listeners = sceneLoaded_;
    for (auto& [token, fn] : listeners)
        if (fn) fn(*activeScene_);
}

void Engine::UnloadScene(Scene& scene) {
    // DestroyNow takes each root off the scene's own list, so a copy is walked.
    auto roots = scene.roots();
    for (GameObject* root : roots) DestroyNow(root);
}

int Engine::AddSceneLoadedListener(std::function<void(Scene&)> listener) {
    int token = nextToken_++;
    sceneLoaded_.emplace_back(token, std::move(listener));
    return token;
}

void Engine::RemoveSceneLoadedListener(int token) {
    std::erase_if(sceneLoaded_, [&](const auto& p) { return p.first == token; });
}

} // namespace eng
