#pragma once
// The settings of the main game window's selection panel, "/set/ui_entity_info_panel.set", block
// "entity_info_setting": whether it slides at all ("auto_minimize"), how fast it slides up and
// down (layout units per second) and how long it waits before each slide (seconds).
#include <string>

namespace xIo::xSdl {
class eReader;
}

namespace Game::Ui {

struct EntityInfoSettings {
    static constexpr const char* kFile = "/set/ui_entity_info_panel.set";
    static constexpr const char* kBlock = "entity_info_setting";

    bool autoMinimize = true;
    float speedUp = 1000.0f;
    float speedDown = 1000.0f;
    float delayUp = 0.0f;
    float delayDown = 0.0f;
};

// Throws xIo::xSdl::EFormat (the settings unchanged) on a malformed document.
void ReadEntityInfoSettings(xIo::xSdl::eReader& reader, EntityInfoSettings& settings);
// From the file; a missing file keeps the defaults, a malformed one is reported and keeps them.
bool LoadEntityInfoSettings(const std::string& path, EntityInfoSettings& settings);

}  // namespace Game::Ui
