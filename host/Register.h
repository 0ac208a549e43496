#pragma once
// The host's registration: every area's registration function, in the order of the subsystems.
// The host calls it once at start; the console's fuzz target calls it to run lines as players do.
namespace Host {

// Throws what a failing registration throws (a name registered twice: a fault of the build).
void Register();

}  // namespace Host
