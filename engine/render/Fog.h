#pragma once
// Render fog maps, as far as the first slice needs them: the map size set-variable. The game's
// start-up forces it to 256.
#include "engine/core/SetVariable.h"

namespace xRender::xFog {

// The set-variable "r_fog_map_size" (int, 512 until the game sets it); registered by
// xRender::RegisterRender. Null before.
xSet::eInt* MapSize();

}  // namespace xRender::xFog
