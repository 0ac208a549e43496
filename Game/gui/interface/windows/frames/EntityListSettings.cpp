/*
 * Ties each key of the entity list's settings block to a field and its bounds. Both functions pass
 * the same table to the shared panel templates, so a new setting needs only a field and a row
 * here.
 */
#include "Game/gui/interface/windows/frames/EntityListSettings.h"

#include "Game/gui/interface/windows/frames/PanelSettings.h"

namespace Game::Ui {

namespace {

// A speed of 0 or below would never end a slide.
constexpr PanelKey<EntityListSettings> kEntityListKeys[] = {
    {"speed_up", &EntityListSettings::speedUp, 1.0, 100000.0},
    {"speed_down", &EntityListSettings::speedDown, 1.0, 100000.0},
    {"update_time", &EntityListSettings::updateTime, 0.0, 3600.0},
};

}  // namespace

void ReadEntityListSettings(xIo::xSdl::eReader& reader, EntityListSettings& settings) {
    ReadPanelSettings<EntityListSettings>(reader, EntityListSettings::kBlock, kEntityListKeys, settings);
}

bool LoadEntityListSettings(const std::string& path, EntityListSettings& settings) {
    return LoadPanelSettings<EntityListSettings>(path, EntityListSettings::kBlock, kEntityListKeys, settings);
}

}  // namespace Game::Ui
