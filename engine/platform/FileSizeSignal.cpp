/*
 * Sets the signal to be ignored for the whole process.
 */
#include "engine/platform/FileSizeSignal.h"

#include <csignal>

namespace xPlatform {

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace xPlatform
