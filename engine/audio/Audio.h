#pragma once
// The audio library's small services: the output device (headless: present and usable unless a
// test says otherwise), the sound update frequency, the sound root folder, and the audibility
// handler the game installs to scale positioned sounds by their distance (kept; nothing is heard).
#include <functional>
#include <string>

#include "engine/geometry/Vec3.h"

namespace xAudio {

// Updates of the sound a second (the game's "snd_updatesPerSec" sets it).
extern int g_soundUpdateFreq;
// The folder the game's relative sound names lie under.
extern std::string sound_root;

namespace Provider {
// A current output device exists.
bool CurrentDevice();
// The current device takes sounds.
bool DeviceUsable();
// Test hook: the device present and usable (true) or missing (false).
void SetDevice(bool present);
}  // namespace Provider

namespace xSound {
// The game's audibility of a sound at a position between its near and far distances (0..1).
using eAudibilityHandler = std::function<float(const Vec3& position, float nearDistance, float farDistance)>;
void SetAudibilityHandler(eAudibilityHandler handler);
const eAudibilityHandler& AudibilityHandler();
// The handler's answer, 1 without a handler.
float Audibility(const Vec3& position, float nearDistance, float farDistance);
}  // namespace xSound

}  // namespace xAudio
