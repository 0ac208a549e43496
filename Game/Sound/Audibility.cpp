#include "Game/Sound/Audibility.h"

#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace Game::Sound {

float Audibility(const Vec3& position, float nearDistance, float farDistance) {
    if (!xScene::eScene::the) return 1.0f;
    const Vec3& origin = xRender::cameraPerspective.Origin();
    const float dx = position.x - origin.x, dy = position.y - origin.y, dz = position.z - origin.z;
    const float d2 = dx * dx + dy * dy + dz * dz;
    const float a2 = nearDistance * nearDistance, b2 = farDistance * farDistance;
    // A sound whose two distances are equal is heard fully up to them and not beyond.
    if (b2 == a2) return d2 <= a2 ? 1.0f : 0.0f;
    const float g = (d2 - a2) / (b2 - a2);
    if (g < 0.0f) return 1.0f;
    if (g > 1.0f) return 0.0f;
    return 1.0f - g;
}

void InstallAudibilityHandler() { xAudio::xSound::SetAudibilityHandler(&Audibility); }

}  // namespace Game::Sound
