#pragma once
// Rooms of the follow camera: rectangles it is confined to, entered and left by index with a transition.
#include <string>
#include <vector>

#include "engine/camera/FollowCamera.h"

namespace eng {

struct CameraRoom {
    std::string id;
    Rect dimensions;                 // x, y: the lower-left corner; width, height
    float transitionDuration = 0.5f; // seconds to blend in and out
    Ease transitionEase = Ease::InOutQuad;
    static void Reflect(Fields<CameraRoom>& f);
};

// Rectangles the follow camera is confined to while it is in one of them.
class CameraRooms : public Component {
    ENG_COMPONENT(CameraRooms)
public:
    std::vector<CameraRoom> rooms;
    bool relativeToTransform = true;   // room corners are offsets from this object's position
    Handle<FollowCamera> followCamera; // empty: the main follow camera

    // Confines the camera to a room; entering the room it is already in does nothing unless forced.
    bool EnterRoom(int index, bool useTransition = true, bool force = false);
    bool EnterRoom(const std::string& id, bool useTransition = true, bool force = false);
    // Frees the camera if one of these rooms holds it.
    void ExitRoom(bool useTransition = true);
    int currentRoomIndex() const { return current_; }
    // A room's rectangle in the world.
    Rect RoomRect(int index) const;

private:
    FollowCamera* TargetCamera() const;
    int current_ = -1;
};

} // namespace eng
