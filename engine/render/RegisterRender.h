#pragma once
namespace xRender {

// The render area's registrations: the set-variables "r_fog_map_size" (int, 512) and
// "r_cullingEnabled" (bool, true), and the engine's video options (VideoOptions.h). Call after
// xCore::RegisterCore and xDda::RegisterOptions; calling it again changes nothing.
void RegisterRender();

}  // namespace xRender
