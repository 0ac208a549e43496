#pragma once
// The file cache thread. Files are read when asked for, so there is no thread: the calls only
// keep their flags, and the cache is always done.
namespace xIo {

void RunCacheThread();
void StopCacheThread();
bool CacheThreadRunning();
void SetCacheThreadPriority(bool raised);
bool CacheThreadPriority();
// Always current 0, total 0, not in progress.
void CacheGetStatus(int& current, int& total, bool& inProgress);
// Clears the flags (tests).
void ResetCacheThread();

}  // namespace xIo
