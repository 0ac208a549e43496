/*
 * Keeps two independent process-wide flags behind setters and getters; the status answer depends
 * on neither, and the reset returns both to their starting value.
 */
#include "engine/io/CacheThread.h"

namespace xIo {

namespace {
bool g_running = false;
bool g_raised = false;
}  // namespace

void RunCacheThread() { g_running = true; }
void StopCacheThread() { g_running = false; }
bool CacheThreadRunning() { return g_running; }
void SetCacheThreadPriority(bool raised) { g_raised = raised; }
bool CacheThreadPriority() { return g_raised; }

void CacheGetStatus(int& current, int& total, bool& inProgress) {
    current = 0;
    total = 0;
    inProgress = false;
}

void ResetCacheThread() {
    g_running = false;
    g_raised = false;
}

}  // namespace xIo
