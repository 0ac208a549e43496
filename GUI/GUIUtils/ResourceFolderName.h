#pragma once
// Names that the interface's resource files give for other files and folders (a skin's folder,
// a window's file) are joined to the resource root; they must stay inside it: no ".." part, no
// absolute path and no drive.
#include <string>

namespace GUI {

inline bool StaysInResourceRoot(const std::string& name) {
    if (name.find("..") != std::string::npos || name.find(':') != std::string::npos) return false;
    return name.empty() || (name[0] != '/' && name[0] != '\\');
}

}  // namespace GUI
