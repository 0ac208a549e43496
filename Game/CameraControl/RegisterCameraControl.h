#pragma once
namespace Game {

// The camera controls' tunables, the camera speed commands and the scene extender
// "camera_serializer".
void RegisterCameraControl();

}  // namespace Game
