/*
 * Ties each name in the settings block to a field of EntityInfoSettings, with limits for the
 * numeric ones, and gives that one table to the shared PanelSettings templates, so that reading
 * from an open document and loading from a path accept the same keys and the same ranges.
 */
#include "Game/gui/interface/windows/frames/EntityInfoSettings.h"

#include "Game/gui/interface/windows/frames/PanelSettings.h"

namespace Game::Ui {

namespace {

// A slide of speed 0 or less would never arrive; delays stay within an hour.
constexpr PanelKey<EntityInfoSettings> kEntityInfoKeys[] = {
    {"auto_minimize", &EntityInfoSettings::autoMinimize},
    {"speed_up", &EntityInfoSettings::speedUp, 1.0, 100000.0},
    {"speed_down", &EntityInfoSettings::speedDown, 1.0, 100000.0},
    {"delay_up", &EntityInfoSettings::delayUp, 0.0, 3600.0},
    {"delay_down", &EntityInfoSettings::delayDown, 0.0, 3600.0},
};

}  // namespace

void ReadEntityInfoSettings(xIo::xSdl::eReader& reader, EntityInfoSettings& settings) {
    ReadPanelSettings<EntityInfoSettings>(reader, EntityInfoSettings::kBlock, kEntityInfoKeys, settings);
}

bool LoadEntityInfoSettings(const std::string& path, EntityInfoSettings& settings) {
    return LoadPanelSettings<EntityInfoSettings>(path, EntityInfoSettings::kBlock, kEntityInfoKeys, settings);
}

}  // namespace Game::Ui
