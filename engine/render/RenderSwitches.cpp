/*
 * Defines the renderer's global switches with their start values, the shadow type names and the
 * lookup of the culling variable.
 */
#include "engine/render/RenderSwitches.h"

#include "engine/core/SetRegistry.h"
#include "engine/dda/Type.h"

namespace xRender {

bool haze = true;
int paintTargets = 0;

namespace xShadow {

int type = NONE;

const xDda::eEnumType& Types() {
    // The names follow the order of eShadowType and must stay in step with it: "cross_shadowmap"
    // at position 2 is CROSS_SHADOWMAP.
    static const xDda::eEnumType types("eShadowType", {"none", "ground_shadowmap", "cross_shadowmap", "cross_filter_shadowmap"});
    return types;
}

}  // namespace xShadow

xSet::eBool* CullingEnabled() { return static_cast<xSet::eBool*>(xSet::Search("r_cullingEnabled", xSet::eType::Bool)); }

void ResetSwitches() {
    haze = true;
    paintTargets = 0;
    xShadow::type = xShadow::NONE;
}

}  // namespace xRender
