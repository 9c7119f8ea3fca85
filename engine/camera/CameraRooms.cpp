#include "engine/camera/CameraRooms.h"

#include "engine/core/Log.h"

namespace eng {

void CameraRoom::Reflect(Fields<CameraRoom>& f) {
    f("id", &CameraRoom::id);
    f("dimensions", &CameraRoom::dimensions);
    f("transitionDuration", &CameraRoom::transitionDuration);
    f("transitionEase", &CameraRoom::transitionEase);
}

FollowCamera* CameraRooms::TargetCamera() const {
    if (FollowCamera* f = followCamera.Get()) return f;
    return FollowCamera::Main();
}

Rect CameraRooms::RoomRect(int index) const {
    if (index < 0 || index >= static_cast<int>(rooms.size())) return {};
    Rect r = rooms[static_cast<size_t>(index)].dimensions;
    if (relativeToTransform) {
        Vector3 p = transform().position();
        r.x += p.x;
        r.y += p.y;
    }
    return r;
}

bool CameraRooms::EnterRoom(int index, bool useTransition, bool force) {
    if (index < 0 || index >= static_cast<int>(rooms.size())) {
        Log::Warning("CameraRooms on \"{}\" has no room {}", name(), index);
        return false;
    }
    FollowCamera* cam = TargetCamera();
    if (!cam) {
        Log::Warning("CameraRooms on \"{}\": no follow camera to confine", name());
        return false;
    }
    if (!force && current_ == index && cam->confinementOwner() == this) return true;
    const CameraRoom& room = rooms[static_cast<size_t>(index)];
    cam->ConfineTo(RoomRect(index), useTransition ? room.transitionDuration : 0, room.transitionEase, this);
    current_ = index;
    return true;
}

bool CameraRooms::EnterRoom(const std::string& id, bool useTransition, bool force) {
    for (size_t i = 0; i < rooms.size(); ++i)
        if (rooms[i].id == id) return EnterRoom(static_cast<int>(i), useTransition, force);
    Log::Warning("CameraRooms on \"{}\" has no room \"{}\"", name(), id);
    return false;
}

void CameraRooms::ExitRoom(bool useTransition) {
    if (current_ < 0) return;
    const CameraRoom& room = rooms[static_cast<size_t>(current_)];
    if (FollowCamera* cam = TargetCamera())
        cam->ReleaseConfinement(useTransition ? room.transitionDuration : 0, room.transitionEase, this);
    current_ = -1;
}

ENG_REGISTER_COMPONENT(CameraRooms, [](Fields<CameraRooms>& f) {
    f("rooms", &CameraRooms::rooms);
    f("relativeToTransform", &CameraRooms::relativeToTransform);
    f("followCamera", &CameraRooms::followCamera);
});

} // namespace eng
