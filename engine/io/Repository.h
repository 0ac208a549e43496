#pragma once
// The resource repository: disk folders and single files mounted under resource names.
//
// Every name given to these functions is a repository name, never a disk path: "/gameData/X.xml",
// "gamedata\x.xml" and "/GAMEDATA/X.XML" all name the item "/gamedata/x.xml". A name is looked up
// in the repository's table, so a name that arrives from data, the console or a peer cannot reach
// a disk file that was not mounted: "/etc/passwd" is simply a resource nobody mounted. Names with a
// ".." part or a drive ("c:", "CdRom0:") are refused everywhere (treated as absent; `Name` gives "").
// Disk paths enter only through `Mount`, which the game calls with its own folders.
//
// Names that start with "@" are the player's profile storage (`ProfilePath`): "@/profiles/0/0.profile".
//
// The repository is process-wide and meant for the game's one thread.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace xIo::xRepository {

struct eItem {
    std::string path;  // the disk file
    int mount = -1;    // index of the mount it came from; -1 for files written through the repository
};

struct eMount {
    std::string disk;      // disk folder or file
    std::string resource;  // canonical resource name it is mounted under ("/" root; a file's own name)
    bool file = false;
};

// The canonical name: lower case, '/' separators, one leading "/" (or "@/"), no empty or "." parts,
// a trailing "/" kept. "" for a refused name.
std::string Name(std::string_view text);

// Mounts a disk folder (every file below it, recursively) or a single file under a resource name.
// A later mount shadows earlier ones for the same names. A file mounted under a name ending in "/"
// keeps its own (lower-cased) file name. Answers false for a refused resource name and for a disk
// path that does not exist yet (a missing folder is still mounted, so that files written later
// go there).
bool Mount(const std::string& diskPath, std::string_view resourcePath);

// True for an item, and for a folder that holds at least one item ("/gamedata" or "/gamedata/"); a
// name inside a living memory folder (MemoryFolder.h) is there when that folder holds it.
bool Exist(std::string_view name);

// The disk path of a resource name: the item's file, else the place where a file of that name
// would be written (below the latest folder mount that covers it, or in the profile folder for
// "@/" names); "" when no mount covers the name, the name is refused or lies in a memory folder.
std::string File(std::string_view name);

// Removes an item from the repository. A file in the player's profile storage is also deleted from
// the disk; shipped files stay on disk. True when something was removed.
bool Delete(std::string_view name);

// Every item, ordered by canonical name (walk from lower_bound(folder) while the prefix matches).
const std::map<std::string, eItem>& Items();
const std::vector<eMount>& Mounts();

// Extensions (with their dot, lower case: ".xsd") that mounting does not put into the table.
extern std::set<std::string> skip_exts;

// Forgets every mount and item and the skipped extensions (tests).
void Reset();

// For the file library itself: the disk file to read for a name ("" when absent), the disk file
// to write ("" when no mount takes it), and the note that a written file is in place.
std::string ReadPath(const std::string& canonical);
std::string WritePath(const std::string& canonical);
void Indexed(const std::string& canonical, const std::string& path);

}  // namespace xIo::xRepository
