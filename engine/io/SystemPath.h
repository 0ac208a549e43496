#pragma once
// Disk operations on paths (not resource names) that the game asks of the engine's file system.
//
// Delete removes a file or folder from the disk, and only inside the player's profile folder: a
// save being deleted is a folder there (".../saves/singles/save3/"), and the path is built from
// names a player typed. The path is resolved first (".." and links of the folders above it), so
// no spelling of it reaches outside; a link that is itself the last part is removed, never what
// it points at. The profile folder itself is never deleted.
#include <string>
#include <string_view>

namespace xIo::xSystem::xPath {

// Deletes the file or folder at the disk path; with `recursive` a folder goes with everything
// below it - but a file another running process is writing or keeps aside ("*.<pid>-<n>.new~",
// "*.old~": engine/platform/SideFile.h) and the folders holding one stay, so that write ends whole -
// without it only an empty folder goes. True when something was removed. A path outside the
// profile folder (or the folder itself) is refused with an error naming it. When given, `why`
// receives the reason the first thing that stayed could not be removed (the system's error, with
// its path), empty when nothing failed.
bool Delete(std::string_view path, bool recursive, std::string* why = nullptr);

// Puts a folder written whole beside its target in the target's place: the two swap names in one
// step (renameat2 with RENAME_EXCHANGE) and the old folder, now under the new one's name, is
// removed, so a reader in another process always finds the old folder or the new one at the
// target, whole, never neither. On a file system that cannot swap, the old folder (if any) is
// first renamed to "<target>.old~", the new one takes its name, and only then is the old one
// removed; when the new folder cannot take the name the old one gets it back. Both paths must lie
// inside the profile folder (refused like Delete). False, with the reason in `error`, when
// nothing was replaced. The old folder goes as Delete takes it; what of it cannot be removed
// leaves the replace made: `leftover`, when given, then takes the reason the first thing that
// stayed could not be removed (the system's error, with its path) and the folder that keeps what
// is left, and is empty when the old folder went whole.
bool ReplaceFolder(std::string_view newFolder, std::string_view target, std::string& error, std::string* leftover = nullptr);

}  // namespace xIo::xSystem::xPath
