#pragma once
// A background layer that moves with the main camera by a share of the camera's motion: a factor of 1
// keeps it fixed on the screen (a far sky), 0 leaves it in the world (the ground's own depth), and values
// between drift across the view at that share of the world's speed. The layer's own position is where it
// stands while the camera is at the world origin. With a tile width the layer also wraps by whole tiles to
// stay over the camera, so children laid side by side one tile apart repeat without end.
//
//   {"type": "ParallaxLayer", "factor": [0.8, 0.9], "tileWidth": 12}
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace eng {

class ParallaxLayer : public Component {
    ENG_COMPONENT(ParallaxLayer)
public:
    Vector2 factor{0.5f, 0.5f}; // share of the camera's motion on each axis
    float tileWidth = 0;        // world units one tile repeats by; 0 does not wrap

    // Where a layer authored at `anchor` stands while the camera is at `camera`.
    static Vector2 Place(Vector2 anchor, Vector2 camera, Vector2 factor, float tileWidth);

    // Moves the layer for the camera at `camera`; the engine does it after the camera moved each frame.
    void Follow(Vector2 camera);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 anchor_{};
};

} // namespace eng
