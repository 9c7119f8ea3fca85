#pragma once
// The ground marker under a spider rocket's landing place: it shows for `DurationLife` seconds, then
// goes back to its pool. It does not hurt.
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"

namespace game {

class SpiderBulletTarget : public eng::Component {
    ENG_COMPONENT(SpiderBulletTarget)
public:
    float DurationLife = 0; // editor, seconds
    float durationLife = 0; // left

    void OnEnable() override { durationLife = DurationLife; }
    void Update() override;
};

} // namespace game
