#pragma once
// Named points inside the library's changes of the player's files that take several file-system
// calls (a profile deleted or replaced, a save deleted, a folder's write probe, a profile's folder
// moved out of every slot, a profile made active). The host installs a test-only handler
// (host/KillPoint.h) that may end the process at one of them, as an out-of-memory kill or a power
// cut would, or hold it there while another run acts; without a handler, passing a point does
// nothing.
namespace xPlatform {

using KillPointHandler = void (*)(const char* point);

// The handler every point is passed to from now on (null: none).
void SetKillPointHandler(KillPointHandler handler);
void KillPoint(const char* point);

}  // namespace xPlatform
