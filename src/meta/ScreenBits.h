#pragma once
// Small steps the meta-game screens take on parts the layout may leave out: a missing part is skipped.
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

inline void Show(const eng::Handle<eng::GameObject>& part, bool shown) {
    if (eng::GameObject* go = part.Get()) go->SetActive(shown);
}
inline void ShowButton(const eng::Handle<eng::Button>& button, bool shown) {
    if (eng::Button* b = button.Get()) b->gameObject().SetActive(shown);
}
inline void SetInteractable(const eng::Handle<eng::Button>& button, bool on) {
    if (eng::Button* b = button.Get()) b->interactable = on;
}
inline void SetText(const eng::Handle<eng::Text>& text, std::string value) {
    if (eng::Text* t = text.Get()) t->text = std::move(value);
}
inline void SetSprite(const eng::Handle<eng::Image>& image, std::string sprite) {
    if (eng::Image* i = image.Get()) i->sprite = std::move(sprite);
}
// Replaces every action of a button by one.
inline void Rebind(const eng::Handle<eng::Button>& button, const eng::Object* owner, std::function<void()> fn) {
    if (eng::Button* b = button.Get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(std::move(fn), owner);
    }
}

} // namespace game
