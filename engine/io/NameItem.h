#pragma once
// Parts of a resource name: the folder, the file name with and without its extension, the extension.
#include <string>
#include <string_view>

namespace xIo {

enum eIoNameItem {
    IO_FOLDER = 0,          // the folder part with its trailing "/" ("/gamedata/" of "/gamedata/x.xml"; "" without one)
    IO_NAME = 1,            // the file name without its extension ("x")
    IO_EXTENSION = 2,       // the extension without its dot ("xml"; "" without one)
    IO_NAME_EXTENSION = 3,  // the file name with its extension ("x.xml")
};

// Both separators are accepted; the folder part is given with '/' separators, the other parts keep
// the caller's spelling. An unknown item gives "".
std::string GetItem(std::string_view name, int item);

}  // namespace xIo
