/*
 * Carries a request to open one auto-fog zone: the zone travels as an id and is looked up only in
 * Execute, which hands the result to OpenToZone.
 */
#include "Game/FogOfWar/OpenFogOfWarUserAction.h"

#include "Game/FogOfWar/AutofogZones.h"
#include "Game/FogOfWar/FogOpening.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Zone.h"

namespace Game {

void OpenToZone(const xHelper::eZone* zone, const KingdomDescriptor& kingdom) {
    if (!zone) return;
    xConsole::eWriter(0) << "Opening FOW to zone {name= " << zone->Id().str() << "} and kingdom{name= "
                         << kingdom.GetName().str() << "}" << xConsole::endl;
    OpenFogForKingdom(zone->Position(), zone->Radius(), kingdom);
}

void OpenFogOfWarUserAction::Save(xIo::xSdl::eWriter& writer) {
    writer << m_zone.str();
    m_kingdom.Save(writer);
}

void OpenFogOfWarUserAction::Load(xIo::xSdl::eReader& reader) {
    m_zone = eTag(reader.GetString());
    m_kingdom.LoadItems(reader);
}

void OpenFogOfWarUserAction::Execute() {
    if (!SenderControlsKingdom(m_kingdom.GetName().str())) return;
    const AutofogZones* zones = AutofogZones::Get();
    // The lookup may give null for an id that is no longer listed; OpenToZone accepts that and
    // returns before it writes its line or opens anything.
    if (zones) OpenToZone(zones->Find(m_zone), m_kingdom);
}

}  // namespace Game
