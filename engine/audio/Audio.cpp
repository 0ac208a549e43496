/*
 * Holds audio state shared by the program: the sound root, the update frequency, whether a device
 * is present and the handler that judges audibility. Both device queries return the same flag,
 * which starts as true and changes only through SetDevice.
 */
#include "engine/audio/Audio.h"

namespace xAudio {

int g_soundUpdateFreq = 10;
std::string sound_root = "/sound";

namespace Provider {
namespace {
bool& Present() {
    static bool present = true;
    return present;
}
}  // namespace

bool CurrentDevice() { return Present(); }
bool DeviceUsable() { return Present(); }
void SetDevice(bool present) { Present() = present; }
}  // namespace Provider

namespace xSound {
namespace {
eAudibilityHandler& Handler() {
    static eAudibilityHandler handler;
    return handler;
}
}  // namespace

void SetAudibilityHandler(eAudibilityHandler handler) { Handler() = std::move(handler); }
const eAudibilityHandler& AudibilityHandler() { return Handler(); }

float Audibility(const Vec3& position, float nearDistance, float farDistance) {
    // Without a handler the result is 1.0, whatever the position and distances.
    return Handler() ? Handler()(position, nearDistance, farDistance) : 1.0f;
}
}  // namespace xSound

}  // namespace xAudio
