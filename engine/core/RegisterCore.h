#pragma once
// The registration function of the engine core: declares its global modules and registers the
// set-variables it owns, with neutral defaults. The host and the tests call it before anything
// reads them; calling it again changes nothing.
namespace xCore {
void RegisterCore();
}  // namespace xCore
