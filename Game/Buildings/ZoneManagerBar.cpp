/*
 * Lays out the engine's zone bar again and points it at the prohibited building zones.
 */
#include "Game/Buildings/ZoneManagerBar.h"

#include "Game/Buildings/ProhibitedBuildingsZones.h"

namespace Game {

void ZoneManagerBar::Create() {
    // The base call comes first, since the children are read after it.
    xSceneControl::eZoneManagerBar::Create();
    const auto& children = Children();
    if (children.empty()) return;
    xUi::eDialog& first = *children[0];
    first.SetPlace(first.X(), first.Y(), first.Width(), LIST_HEIGHT);
    if (children.size() < 2) return;
    xUi::eDialog& second = *children[1];
    // With the list 458 high, this starts at 458 + 10 = 468.
    second.SetPlace(0, first.Height() + GAP, second.Width(), second.Height());
}

xHelper::eZones* ZoneManagerBar::Zones() { return ProhibitedBuildingsZones::Get(); }

}  // namespace Game
