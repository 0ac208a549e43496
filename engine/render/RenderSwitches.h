#pragma once
// Switches of the renderer that the game saves, changes and restores around an off-screen render
// (the save screenshot and the minimap): the haze, what the scene paints into, the shadow type and
// the culling set-variable. Each render of a context with a target records them in the draw log
// (Target.h), so tests see what was in force while it rendered.
#include "engine/core/SetVariable.h"

namespace xDda {
class eEnumType;
}

namespace xRender {

// The renderer's haze (distance fog); on at start.
extern bool haze;
// What the scene paints into: 0 the screen (at start), 4 an off-screen target.
extern int paintTargets;

namespace xShadow {

// The shadow technique, stored by name in the options ("video/shadow").
enum eShadowType : int { NONE = 0, GROUND_SHADOWMAP = 1, CROSS_SHADOWMAP = 2, CROSS_FILTER_SHADOWMAP = 3 };
// The shadow type in force; NONE at start. The options write it (also before the screen exists).
extern int type;
// The names "none", "ground_shadowmap", "cross_shadowmap", "cross_filter_shadowmap".
const xDda::eEnumType& Types();

}  // namespace xShadow

// The set-variable "r_cullingEnabled" (bool, true); registered by RegisterRender, null before.
xSet::eBool* CullingEnabled();

// Every switch back to its start value (tests).
void ResetSwitches();

}  // namespace xRender
