#pragma once
// A one-shot opening of the fog at a place for a kingdom (mission scripts, fog zones, the
// discovery of foreign buildings): at once it opens the maps of the kingdom's friends and, when
// the kingdom is friendly to the current player, shows a render circle; at the second simulation
// step it takes the circle away and deletes itself (so too when the scene goes).
#include "Game/Kingdoms/KingdomDescriptor.h"
#include "engine/core/Eventable.h"
#include "engine/geometry/Vec3.h"

namespace xScene::xFog {
class eAreaCircle;
}

namespace Game {

class FogOfWarOpener : public eEventable {
public:
    // Owns itself: create it with new and let it go.
    FogOfWarOpener(const Vec3& position, float radius, const KingdomDescriptor& kingdom);
    ~FogOfWarOpener() override;
    FogOfWarOpener(const FogOfWarOpener&) = delete;
    FogOfWarOpener& operator=(const FogOfWarOpener&) = delete;

    void HandleEvent(const eEvent& event) override;
    const xScene::xFog::eAreaCircle* RenderArea() const { return m_area; }

private:
    unsigned char m_steps = 0;
    xScene::xFog::eAreaCircle* m_area = nullptr;
};

}  // namespace Game
