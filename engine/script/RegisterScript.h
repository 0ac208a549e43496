#pragma once
// The registration function of the script library: registers the engine's own atoms on the
// script static base ("expr", "!"). The host and the tests call it after the core's; calling it
// again changes nothing.
namespace xScript {
void RegisterScript();
}  // namespace xScript
