#pragma once
namespace xDda {

// The engine's option groups, in this order: "video" (its values come with the render library,
// xRender::RegisterVideoOptions) and "audio" with the engine's sound channels (AudioOptions.h).
// Before the game's groups; calling it again changes nothing.
void RegisterOptions();

}  // namespace xDda
