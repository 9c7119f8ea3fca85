#pragma once
// Binding a screen's button once, skipping a button the layout leaves out.
#include <functional>
#include <utility>

#include "engine/ui/Button.h"

namespace game {

inline void BindButton(const eng::Handle<eng::Button>& button, const eng::Object* owner, std::function<void()> fn) {
    if (eng::Button* b = button.Get()) b->onClick.AddListener(std::move(fn), owner);
}

} // namespace game
