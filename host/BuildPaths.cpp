/*
 * The build's macros become two callable strings; a macro left undefined gives "" instead.
 */
#include "host/BuildPaths.h"

#ifndef TARVANE_SOURCE_DIR
#define TARVANE_SOURCE_DIR ""
#endif
#ifndef TARVANE_LOCDATA
#define TARVANE_LOCDATA ""
#endif

namespace Host {

const char* BuildSourceDir() { return TARVANE_SOURCE_DIR; }
const char* BuildLocalizationDump() { return TARVANE_LOCDATA; }

}  // namespace Host
