#pragma once
// A pooled number over a hit or a heal: shown with its value, it rises by a relative move (one that other
// moves of the object add to) and fades out over its last part, then goes back to its pool by deactivating.
// Everything it needs is made once with the pooled object, so showing it again allocates nothing.
//
//   {"type": "FloatingNumber", "duration": 0.5, "fadeFrom": 0.4}
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/render/TextMesh.h"

namespace game {

class FloatingNumber : public eng::Component {
    ENG_COMPONENT(FloatingNumber)
public:
    float duration = 0.5f; // seconds of the rise (game time)
    float fadeFrom = 0.4f; // share of the rise after which the number fades to nothing

    // Writes the value into the text below it, shows it at full colour and starts the move by `by`.
    void Show(int value, eng::Vector3 by);
    bool showing() const { return showing_; }

    void Update() override;

private:
    eng::TextMesh* Text();

    bool found_ = false;
    eng::Handle<eng::TextMesh> text_;
    float alpha_ = 1; // the text's own alpha
    eng::Vector3 by_{};
    float elapsed_ = 0;
    float moved_ = 0; // share of `by_` already applied
    bool showing_ = false;
};

} // namespace game
