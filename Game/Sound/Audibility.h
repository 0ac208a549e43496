#pragma once
// How loud a positioned sound is heard at its distance from the camera, between the sound's near
// distance (1) and far distance (0), linear in the squared distance. The start-up installs it as
// the engine's audibility handler (xAudio::xSound::SetAudibilityHandler).
#include "engine/geometry/Vec3.h"

namespace Game::Sound {

// 1 without a scene; otherwise 1 - (d^2 - near^2) / (far^2 - near^2) clamped into [0, 1], d the
// distance from the perspective camera's origin.
float Audibility(const Vec3& position, float nearDistance, float farDistance);
void InstallAudibilityHandler();

}  // namespace Game::Sound
