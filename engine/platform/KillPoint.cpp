/*
 * Hands named points to one process-wide handler, kept in an atomic pointer.
 */
#include "engine/platform/KillPoint.h"

#include <atomic>

namespace xPlatform {

namespace {
std::atomic<KillPointHandler> g_handler{nullptr};
}

void SetKillPointHandler(KillPointHandler handler) { g_handler = handler; }

void KillPoint(const char* point) {
    // One load, so a handler cleared meanwhile is not called through null.
    if (const KillPointHandler handler = g_handler) handler(point);
}

}  // namespace xPlatform
