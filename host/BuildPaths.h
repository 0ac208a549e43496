#pragma once
// Paths of the build tree the host was built in. They are compiled into their own small source so
// that a build in another folder misses the compiler cache for that source alone.
namespace Host {

// The checkout the host was built from ("" when unknown).
const char* BuildSourceDir();
// The localization dump built from the bundled sample ("" when the build made none).
const char* BuildLocalizationDump();

}  // namespace Host
