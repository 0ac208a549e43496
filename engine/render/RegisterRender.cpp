#include "engine/render/RegisterRender.h"

#include "engine/core/SetRegistry.h"

namespace xRender {

void RegisterRender() { xSet::RegisterInt("r_fog_map_size", 512, "size of the render fog map in texels"); }

}  // namespace xRender
