#pragma once
// A unit's fog visor: it opens the fog of war around its entity within its radius, while its flag
// is on. So far its slot, its flag and its radius, which perks scale; the opening of the fog (and
// the registration under "fogvisor") comes with the fog maps' cells.
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace Game {

class FogVisor : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "fogvisor";

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new FogVisor; }

    // The entity's visor, or null.
    static FogVisor* FromEntity(const xEntity::eEntity* entity);

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    float GetRadius() const { return m_radius; }
    // Multiplies the radius by the factor; a changed radius refreshes the opened area.
    void ScaleRadius(float factor);

private:
    // Opens the fog again with the current radius; nothing is opened until the fog maps keep
    // their cells.
    void RefreshOpenedArea() {}

    bool m_enabled = true;
    float m_radius = 1.0f;
};

}  // namespace Game
