#include "Game/gui/video/VideoLayers.h"

#include "Game/gui/video/Video.h"
#include "engine/render/Context.h"
#include "engine/render/OperationDescription.h"

namespace Game::Ui {

namespace {

// The video of the instance drawn by the layer it belongs to: not in the interface layer for the
// full-screen layer, in it for the interface layer.
void DrawFrom(bool interfaceLayer) {
    if (xRender::eContext* context = xRender::eContext::Current()) context->SetupDefaultTarget(true);
    if (!Video::IsPlaying()) return;  // never makes the dialog
    Video* video = Video::Instance();
    if (!video || video->InterfaceLayer() != interfaceLayer) return;
    if (video->Fullscreen())
        video->RenderFullscreen();
    else
        video->RenderGui();
}

xRender::eOperation* CreateFullScreenVideoLayer() { return new FullScreenVideoLayer; }
xRender::eOperation* CreateGuiVideoLayer() { return new GuiVideoLayer; }

void SetupVideoLayer(xRender::eOperationDescription& description) {
    xRender::eLayer2d::SetupDesc(description);
    description.SetOption(xRender::OPF_CANT_DISABLE);
}

}  // namespace

void FullScreenVideoLayer::RenderBefore() { DrawFrom(false); }
void GuiVideoLayer::RenderBefore() { DrawFrom(true); }

void RegisterVideoLayers() {
    static xRender::eOperationDescription fullscreen(FullScreenVideoLayer::NAME, &CreateFullScreenVideoLayer,
                                                     &SetupVideoLayer);
    static xRender::eOperationDescription gui(GuiVideoLayer::NAME, &CreateGuiVideoLayer, &SetupVideoLayer);
    xRender::RegisterOperation(fullscreen);
    xRender::RegisterOperation(gui);
}

}  // namespace Game::Ui
