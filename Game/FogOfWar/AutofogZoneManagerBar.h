#pragma once
// The level editor's bar for the auto-fog zones: the tall zone list of the prohibited-zones bar,
// editing the scene's auto-fog zones instead.
#include "Game/Buildings/ZoneManagerBar.h"

namespace Game {

class AutofogZoneManagerBar : public ZoneManagerBar {
public:
    // Its page in the level editor: "mission_editor/" + NAME.
    static constexpr const char* NAME = "autofog zones";

    using ZoneManagerBar::ZoneManagerBar;
    // The scene's auto-fog zones, or null.
    xHelper::eZones* Zones() override;
};

}  // namespace Game
