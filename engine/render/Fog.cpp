#include "engine/render/Fog.h"

#include "engine/core/SetRegistry.h"

namespace xRender::xFog {

xSet::eInt* MapSize() { return static_cast<xSet::eInt*>(xSet::Search("r_fog_map_size", xSet::eType::Int)); }

}  // namespace xRender::xFog
