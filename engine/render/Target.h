#pragma once
// Render targets: a colour surface (surface 0 of the target's material) with a depth surface and
// the viewport drawn into. The common target (eTarget::Common) is the 256 × 256 picture that
// off-screen renders write - the save screenshot and the minimap - and that is then converted and
// written as a DDS file.
//
// A context aimed at a target (eContext::SetTarget) renders into it: its "clear" operation, when
// switched on, fills the colour surface with the context's clear colour and the depth surface with
// the far depth; nothing else is drawn, so afterwards the target holds the clear colour, also once
// the context is cleared or destroyed. Each such render writes a line after "context <name>":
//
//   target 256x256 viewport 0 0 256 256 haze 0 paint_targets 4 shadow 1 culling 0 camera ex ey ez tx ty tz
//
// with the renderer's switches in force then (RenderSwitches.h) and the perspective camera's eye
// and target (floats through ToString).
#include <string>

#include "engine/render/Surface.h"

namespace xRender {

class eContext;

class eTarget {
public:
    static constexpr int COMMON_SIZE = 256;
    // The far depth a clear writes into the depth surface.
    static constexpr uint32_t FAR_DEPTH = 0xFFFFFFFFu;

    eTarget(int width, int height);

    // Surface `index` of the target's material; the target has one (any index gives it).
    eSurface& Surface(int index = 0);
    eSurface& DepthSurface() { return m_depth; }
    const eViewport& Viewport() const { return m_viewport; }

    // The common render target, 256 × 256, made on first use.
    static eTarget& Common();

private:
    eSurface m_colour;
    eSurface m_depth;
    eViewport m_viewport;
};

// The line a render into a target writes (above), for the context that renders.
std::string DescribeTargetRender(const eContext& context);

}  // namespace xRender
