#pragma once
// Opens the fog over an auto-fog zone for a kingdom, alike on every peer. Saved form: the zone's
// id, then the kingdom's descriptor. A sender that does not play the kingdom is refused on every
// peer alike; a zone no longer in the list does nothing.
#include "Game/Kingdoms/KingdomDescriptor.h"
#include "engine/core/Tag.h"
#include "engine/net/UserAction.h"

namespace xHelper {
class eZone;
}

namespace Game {

class OpenFogOfWarUserAction : public UserAction {
public:
    static constexpr const char* NAME = "OpenFogOfWarUserAction";

    OpenFogOfWarUserAction() = default;
    OpenFogOfWarUserAction(const eTag& zone, const KingdomDescriptor& kingdom) : m_zone(zone), m_kingdom(kingdom) {}

    string ClassName() const override { return NAME; }
    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) override;
    void Execute() override;

    const eTag& Zone() const { return m_zone; }
    const KingdomDescriptor& Kingdom() const { return m_kingdom; }

private:
    eTag m_zone;
    KingdomDescriptor m_kingdom;
};

// Opens the fog for the kingdom over the circle that holds the zone's area (with a line naming
// both); nothing for no zone.
void OpenToZone(const xHelper::eZone* zone, const KingdomDescriptor& kingdom);

}  // namespace Game
