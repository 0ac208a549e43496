/*
 * Sets the depth states of the two marker layers and registers both as render operations. Each
 * layer lets eLayer2d prepare its states first and then changes the depth ones, since the other
 * order could let the base undo them.
 */
#include "Game/Flags/FlagLayers.h"

#include "engine/render/Device.h"
#include "engine/render/OperationDescription.h"

namespace xRender {

namespace {
constexpr uint32_t DEPTH_GREATER = 5;
}  // namespace

void FlagLayerFirst::RenderBefore() {
    eLayer2d::RenderBefore();
    dev.SetRenderState(RS_ZENABLE, 1);
}

void FlagLayerSecond::RenderBefore() {
    eLayer2d::RenderBefore();
    dev.SetRenderState(RS_ZENABLE, 1);
    // With smaller depths nearer, a marker pixel at 0.8 passes over a stored 0.5, and one at 0.3
    // fails.
    dev.SetRenderState(RS_ZFUNC, DEPTH_GREATER);
}

}  // namespace xRender

namespace Game::Flags {

namespace {
xRender::eOperation* CreateFirst() { return new xRender::FlagLayerFirst; }
xRender::eOperation* CreateSecond() { return new xRender::FlagLayerSecond; }
}  // namespace

void RegisterFlagLayers() {
    // Static storage keeps the descriptions alive after this function returns.
    static xRender::eOperationDescription first(xRender::FlagLayerFirst::NAME, &CreateFirst, &xRender::eLayer2d::SetupDesc);
    static xRender::eOperationDescription second(xRender::FlagLayerSecond::NAME, &CreateSecond, &xRender::eLayer2d::SetupDesc);
    xRender::RegisterOperation(first);
    xRender::RegisterOperation(second);
}

}  // namespace Game::Flags
