#pragma once
// A file named to the player is named as it stands on the disk: a resource name ("@/profiles/0/
// 0.profile", "/map/F/level.map") means nothing outside the game. Every message that names a file
// names it through DiskName; code keeps the resource name.
#include <string>
#include <string_view>

namespace xIo::xRepository {

// The disk path of a repository name (one beginning with "/" or "@/", or with '\' for '/'): what
// `File` gives, so a missing file is named where it was looked for. Other text (a source file,
// "console", a report's origin), a name no mount covers and a disk path given in a name's place stay
// as they are.
std::string DiskName(std::string_view name);

}  // namespace xIo::xRepository
