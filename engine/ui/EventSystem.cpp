/*
 * Forwards hit queries to the UI service: the ray casts bring the canvases up to date before
 * testing, so they see this moment's layout, while the pointer query answers false without a
 * service.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiService.h"

namespace eng {

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    UiService& ui = Engine::Get().GetService<UiService>();
    ui.UpdateCanvases();
    return ui.RaycastAll(screenPoint);
}

GameObject* EventSystem::Raycast(Vector2 screenPoint) {
    std::vector<RaycastResult> hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    auto* ui = Engine::Get().FindService<UiService>();
    return ui && ui->IsPointerOverUi(pointerId);
}

} // namespace eng
