/*
 * Joins the source folder macro, which must be a string literal, and the sample subfolder at
 * compile time.
 */
#include "bench/SampleData.h"

namespace Bench {

const char* SampleData() { return TARVANE_SOURCE_DIR "/data/sample"; }

}  // namespace Bench
