#pragma once
// Where the game's disk folders are: the application's folder names ("resource", "resource.std",
// "localization\\texts", ...) and the probe files of the start-up resolve in the data folder.
// "resource" is the data folder itself and "resource\\x" its entry x; any other name is the
// entry of that name; an absolute path stays as it is. Backslashes are taken as slashes. Until a data folder is set, names
// resolve in the working folder as they stand.
#include <string>

namespace xApp {

void SetDataFolder(const std::string& folder);
const std::string& DataFolder();
// The disk path of an application folder or file name.
std::string ResolveDataPath(const std::string& name);
// Whether the file opens for reading. A disc path ("CdRom0:...") never does: there is no disc.
bool ProbeFile(const std::string& name);

}  // namespace xApp
