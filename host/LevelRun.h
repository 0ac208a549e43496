#pragma once
// The host's headless level run: `tarvane --level NAME --quanta N`.
#include <cstdint>
#include <string>

namespace Host {

// Loads the level (a location "folder:level", or a folder whose last part names the level) in a
// headless application, runs `quanta` frames of the nominal 60 Hz (16 ms each) and prints what
// the scene holds: the entities by definition and id, and the scene extenders. False (after a
// message) when the level does not load.
bool RunLevel(const std::string& level, uint32_t quanta);

}  // namespace Host
