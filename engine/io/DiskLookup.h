#pragma once
// Finds a disk path below a folder for a lower-case relative name, matching each part of the
// name without regard to case (files written by other code may carry capitals: "ZQ_Debug.log").
#include <string>
#include <string_view>

namespace xIo {

// root + "/" + relative, each existing part spelled as on the disk; parts that do not exist are
// kept as given. `exists` tells whether the whole path exists.
std::string FindOnDisk(const std::string& root, std::string_view relative, bool* exists = nullptr);

}  // namespace xIo
