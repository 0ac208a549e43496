/*
 * Splits a name at its last separator and the file part at its last dot, then returns the piece
 * asked for.
 */
#include "engine/io/NameItem.h"

namespace xIo {

std::string GetItem(std::string_view name, int item) {
    const auto slash = name.find_last_of("/\\");
    const std::string_view folder = slash == std::string_view::npos ? std::string_view() : name.substr(0, slash + 1);
    const std::string_view file = slash == std::string_view::npos ? name : name.substr(slash + 1);
    // Searched in the file part alone, so a dot in a folder does not count: "/a.b/c" has no
    // extension, while "x.tar.gz" gives "x.tar" and "gz".
    const auto dot = file.rfind('.');
    switch (item) {
        case IO_FOLDER: {
            std::string out(folder);
            for (char& c : out)
                if (c == '\\') c = '/';
            return out;
        }
        case IO_NAME: return std::string(dot == std::string_view::npos ? file : file.substr(0, dot));
        case IO_EXTENSION: return dot == std::string_view::npos ? std::string() : std::string(file.substr(dot + 1));
        case IO_NAME_EXTENSION: return std::string(file);
        default: return {};
    }
}

}  // namespace xIo
