/*
 * Puts the path between double quotes after the kind, both unchanged.
 */
#include "engine/dda/ItemNotFound.h"

namespace xDda {

string GetItemNotFoundMsg(std::string_view kind, std::string_view path) {
    return string(kind) + " \"" + string(path) + "\": item not found";
}

}  // namespace xDda
