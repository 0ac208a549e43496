#pragma once
// The game events the camera controls hear and send, with their payloads.
//
//     eEvent(Game::Camera::EV_GLIDE_TO, new Game::Camera::GlideEventData(point)).Send();
#include "engine/core/EventData.h"
#include "engine/core/SoftLink.h"
#include "engine/entity/Entity.h"
#include "engine/geometry/Vec3.h"

namespace Game::Camera {

inline constexpr int EV_FRAME_TICK = 7000063;       // FrameTickEventData
inline constexpr int EV_MAIN_WINDOW = 18;           // the main window activated or not
inline constexpr int EV_MOUSE_LEFT_WINDOW = 12022;
inline constexpr int EV_EDGE_SCROLL = 12048;        // xUi edge-scroll data {dx, dy}
inline constexpr int EV_GAMEPAD = 12049;            // xUi gamepad data {code, pad}
inline constexpr int EV_DRAG_BEGIN = 7000281;       // DeviceEventData
inline constexpr int EV_DRAG_END = 7000282;         // DeviceEventData
inline constexpr int EV_GLIDE_TO = 7000283;         // GlideEventData
inline constexpr int EV_STOP_FOLLOW = 7000284;      // any; also the WASD speed change (the control)
inline constexpr int EV_LOOK_AT = 7000285;          // LookAtEventData
inline constexpr int EV_SKIP_DEFAULT_VIEW = 7000287;
inline constexpr int EV_ENTITY_GONE = 7000354;      // xEntity::eEntityEventData
inline constexpr int EV_RESET_VIEW = 13077;         // int data 1 resets
inline constexpr int EV_LEVEL_STARTED = 13062;
inline constexpr int EV_CAMERA_MOVED = 7200069;

// 7000283: the point to glide the camera to.
class GlideEventData : public eEventData {
public:
    explicit GlideEventData(const Vec3& to) : point(to) {}
    const char* ClassName() const override { return "class Game::Camera::GlideEventData"; }
    Vec3 point;
};

// 7000285: look at an entity (and follow it when asked); no entity stops following.
class LookAtEventData : public eEventData {
public:
    LookAtEventData(xEntity::eEntity* target, bool followIt) : entity(target), follow(followIt) {}
    const char* ClassName() const override { return "class Game::Camera::LookAtEventData"; }
    xEntity::eEntity* entity;
    bool follow;
};

// 7000281 and 7000282: the mouse device that drags the ground.
class DeviceEventData : public eEventData {
public:
    explicit DeviceEventData(const void* inputDevice) : device(inputDevice) {}
    const char* ClassName() const override { return "class Game::Camera::DeviceEventData"; }
    const void* device;
};

// 7000284 of a WASD control: the control whose speed the others take.
class ControlEventData : public eEventData {
public:
    explicit ControlEventData(const void* cameraControl) : control(cameraControl) {}
    const char* ClassName() const override { return "class Game::Camera::ControlEventData"; }
    const void* control;
};

}  // namespace Game::Camera
