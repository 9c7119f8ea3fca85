/*
 * Keeps the enabled background layers in step with the main camera. OnEnable and OnDisable add and
 * remove a layer in a list held by an engine service, whose AfterCamera hook passes the camera's
 * position to each listed layer's Follow. Follow works the place out afresh from the anchor taken
 * in Awake, so no error builds up over frames, and it leaves z alone.
 */
#include "engine/camera/ParallaxLayer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace eng {

namespace {

// The enabled layers of one engine, moved once the camera has moved, so they never lag it by a frame.
class ParallaxSystem : public Engine::Service {
public:
    ParallaxSystem() {
        Engine::Get().AddStageHook(FrameStage::AfterCamera, [this] {
            const Camera* camera = Camera::main();
            if (!camera) return;
            const Vector2 at = camera->transform().position().xy();
            for (ParallaxLayer* layer : layers) layer->Follow(at);
        });
    }
    std::vector<ParallaxLayer*> layers;
};

} // namespace

Vector2 ParallaxLayer::Place(Vector2 anchor, Vector2 camera, Vector2 factor, float tileWidth) {
    Vector2 p{anchor.x + camera.x * factor.x, anchor.y + camera.y * factor.y};
    // Brings the layer within half a tile of the camera: with anchor 0, camera 100, factor 0.8 and
    // tile 12, x is 80, the gap of 20 rounds to two tiles, and x becomes 104.
    if (tileWidth > 0) p.x += std::round((camera.x - p.x) / tileWidth) * tileWidth;
    return p;
}

void ParallaxLayer::Follow(Vector2 camera) {
    const Vector2 p = Place(anchor_, camera, factor, tileWidth);
    transform().SetPosition({p.x, p.y, transform().position().z});
}

void ParallaxLayer::Awake() { anchor_ = transform().position().xy(); }

void ParallaxLayer::OnEnable() { Engine::Get().GetService<ParallaxSystem>().layers.push_back(this); }

void ParallaxLayer::OnDisable() {
    ParallaxSystem* system = Engine::Get().FindService<ParallaxSystem>();
    if (!system) return;
    auto& layers = system->layers;
    layers.erase(std::remove(layers.begin(), layers.end(), this), layers.end());
}

ENG_REGISTER_COMPONENT(ParallaxLayer, [](Fields<ParallaxLayer>& f) {
    f("factor", &ParallaxLayer::factor);
    f("tileWidth", &ParallaxLayer::tileWidth);
});

} // namespace eng
