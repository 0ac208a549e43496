#pragma once
// The settings of the sliding entity list, "/set/ui_entity_list_panel.set", block
// "entity_list_setting": how fast it slides in and out (pixels per second) and how often an open
// list is filled again (seconds).
#include <string>

namespace xIo::xSdl {
class eReader;
}

namespace Game::Ui {

struct EntityListSettings {
    static constexpr const char* kFile = "/set/ui_entity_list_panel.set";
    static constexpr const char* kBlock = "entity_list_setting";

    float speedUp = 500.0f;
    float speedDown = 500.0f;
    float updateTime = 1.0f;
};

// Throws xIo::xSdl::EFormat (the settings unchanged) on a malformed document.
void ReadEntityListSettings(xIo::xSdl::eReader& reader, EntityListSettings& settings);
// From the file; a missing file keeps the defaults, a malformed one is reported and keeps them.
bool LoadEntityListSettings(const std::string& path, EntityListSettings& settings);

}  // namespace Game::Ui
