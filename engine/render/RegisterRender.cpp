#include "engine/render/RegisterRender.h"

#include "engine/core/SetRegistry.h"
#include "engine/render/VideoOptions.h"

namespace xRender {

void RegisterRender() {
    xSet::RegisterInt("r_fog_map_size", 512, "size of the render fog map in texels");
    xSet::RegisterBool("r_cullingEnabled", true, "cull what the camera does not see");
    RegisterVideoOptions();
}

}  // namespace xRender
