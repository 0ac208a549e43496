/*
 * Pairs a colour and a depth surface under one viewport, and describes a render into a target as
 * one line of text. The line combines the context's surface and viewport with process-wide
 * switches and the perspective camera, all read at the moment of the call, so it must be built
 * while those values are still in force.
 */
#include "engine/render/Target.h"

#include "engine/core/ToString.h"
#include "engine/render/Camera.h"
#include "engine/render/Context.h"
#include "engine/render/RenderSwitches.h"

namespace xRender {

// The viewport takes its size from the colour surface as made, so m_colour must stay declared
// ahead of m_viewport.
eTarget::eTarget(int width, int height)
    : m_colour(width, height), m_depth(width, height, eSurfaceKind::Depth), m_viewport{0, 0, m_colour.Width(), m_colour.Height()} {}

eSurface& eTarget::Surface(int) { return m_colour; }

eTarget& eTarget::Common() {
    static eTarget common(COMMON_SIZE, COMMON_SIZE);
    return common;
}

std::string DescribeTargetRender(const eContext& context) {
    const eSurface* surface = context.TargetSurface();
    // A context with no target surface gives an empty string.
    if (!surface) return {};
    const eViewport& v = context.Viewport();
    const xSet::eBool* culling = CullingEnabled();
    const Vec3& eye = cameraPerspective.Position();
    const Vec3& target = cameraPerspective.Target();
    std::string line = "target " + std::to_string(surface->Width()) + "x" + std::to_string(surface->Height());
    line += " viewport " + std::to_string(v.x) + " " + std::to_string(v.y) + " " + std::to_string(v.width) + " " +
            std::to_string(v.height);
    line += " haze " + std::string(haze ? "1" : "0") + " paint_targets " + std::to_string(paintTargets);
    // The culling switch may be null, which is written as 0.
    line += " shadow " + std::to_string(xShadow::type) + " culling " + std::string(culling && culling->Get() ? "1" : "0");
    line += " camera " + ToString(eye.x) + " " + ToString(eye.y) + " " + ToString(eye.z) + " " + ToString(target.x) + " " +
            ToString(target.y) + " " + ToString(target.z);
    return line;
}

}  // namespace xRender
