#pragma once
// One shot of the gunner's falling row: its root is placed on the bottom edge of the view and falls, while
// its visible part and its trigger sit a view's height above the root, so the shot comes down through the
// whole view. It bursts on what it touches, and goes back to its pool once its visible part has fallen
// out of the bottom of the view.
#include "enemies/bosses/BossBullet.h"

namespace game {

class FallingShot : public BossBullet {
    ENG_COMPONENT(FallingShot)
public:
    eng::Handle<eng::GameObject> visiblePart; // editor: the child that is drawn
    float margin = 1;                         // editor: how far below the view it is recalled

    void Update() override;
};

} // namespace game
