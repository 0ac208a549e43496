#pragma once
namespace xRender {

// The render area's registrations: the set-variable "r_fog_map_size" (int, 512). Call after
// xCore::RegisterCore; calling it again changes nothing.
void RegisterRender();

}  // namespace xRender
