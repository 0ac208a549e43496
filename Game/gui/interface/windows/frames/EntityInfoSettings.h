#pragma once
// The settings of the main game window's selection panel, "/set/ui_entity_info_panel.set", block
// "entity_info_setting": whether it slides at all ("auto_minimize"), how fast it slides up and
// down (layout units per second) and how long it waits before each slide (seconds).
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

}  // namespace Game::Ui
