#pragma once
// The level editor's bar for the areas where the player may not build: the engine's zone bar,
// editing the scene's prohibited building zones, with its list made tall and the next dialog
// set below it. Other zone bars of the mission editor take this layout and name their zones.
#include "engine/ui/PanelEditor.h"

namespace Game {

class ZoneManagerBar : public xSceneControl::eZoneManagerBar {
public:
    // Its page in the level editor: "mission_editor/" + NAME.
    static constexpr const char* NAME = "prohibited buildungs zones";
    static constexpr int LIST_HEIGHT = 458;
    static constexpr int GAP = 10;

    using xSceneControl::eZoneManagerBar::eZoneManagerBar;
    void Create() override;
    // The scene's prohibited building zones, or null.
    xHelper::eZones* Zones() override;
};

}  // namespace Game
