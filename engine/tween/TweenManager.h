#pragma once
// The engine's running tweens: one list per engine, moved in the tween pass and the late pass.
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenCore.h"

namespace eng {

class TweenManager : public Engine::Service {
public:
    TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The running engine's manager (made on first use).
    static TweenManager& Get();
    // The running engine's manager if a tween was ever made; null otherwise.
    static TweenManager* Find();

    void Add(std::shared_ptr<detail::TweenCore> tween);
    // Moves every top-level tween of one pass by its clock's step.
    void Update(TweenUpdate pass);
    // Runs this frame's late pass unless it already ran (the camera asks first, so it sees moved objects).
    void UpdateLateOnce();

    // Calls fn for every live top-level tween; returns how many there were.
    int ForEach(const std::function<void(detail::TweenCore&)>& fn);
    int activeCount() const;

    // The ease given to tweens made without one.
    Ease defaultEase = kDefaultEase;
    // Random swings of shakes: the engine's one generator (seeded in headless runs); Seed restarts it.
    std::mt19937& random() { return Random::Generator(); }
    void Seed(uint32_t seed) { Random::InitState(seed); }

private:
    void Compact();

    Engine& engine_;
    std::vector<std::shared_ptr<detail::TweenCore>> active_;
    std::vector<std::shared_ptr<detail::TweenCore>> pending_; // made while a pass runs; join after it
    int passDepth_ = 0;
    int lateFrame_ = -1;
};

} // namespace eng
