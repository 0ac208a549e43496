#pragma once
// The two 2-D layers the video dialog is drawn from: "fullscreen_video" (after the engine's debug
// layer; background videos that take no input) and "gui_video" (in the ordinary order; videos of
// the interface, full screen or inside a control). Neither can be switched off.
#include "engine/render/Operation.h"

namespace Game::Ui {

class FullScreenVideoLayer : public xRender::eLayer2d {
public:
    static constexpr const char* NAME = "fullscreen_video";
    void RenderBefore() override;
};

class GuiVideoLayer : public xRender::eLayer2d {
public:
    static constexpr const char* NAME = "gui_video";
    void RenderBefore() override;
};

// Registers both layers (once).
void RegisterVideoLayers();

}  // namespace Game::Ui
