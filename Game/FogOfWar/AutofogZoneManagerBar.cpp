/*
 * Points the inherited zone bar at the scene's auto-fog zones.
 */
#include "Game/FogOfWar/AutofogZoneManagerBar.h"

#include "Game/FogOfWar/AutofogZones.h"

namespace Game {

xHelper::eZones* AutofogZoneManagerBar::Zones() { return AutofogZones::Get(); }

}  // namespace Game
