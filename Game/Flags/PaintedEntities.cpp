/*
 * Keeps one list of distinct entity ids for the whole process, created on first use; adding and
 * removing both search it from the front.
 */
#include "Game/Flags/PaintedEntities.h"

#include <algorithm>

namespace Game::Flags {

namespace {

std::vector<unsigned short>& List() {
    static std::vector<unsigned short> ids = [] {
        std::vector<unsigned short> reserved;
        // The limit in AddPaintedEntity equals this reserve, so adding an id does not reallocate.
        reserved.reserve(MAX_PAINTED_ENTITIES);
        return reserved;
    }();
    return ids;
}

}  // namespace

void AddPaintedEntity(unsigned short id) {
    std::vector<unsigned short>& ids = List();
    if (ids.size() >= static_cast<std::size_t>(MAX_PAINTED_ENTITIES)) return;
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) return;
    ids.push_back(id);
}

void RemovePaintedEntity(unsigned short id) {
    std::vector<unsigned short>& ids = List();
    const auto found = std::find(ids.begin(), ids.end(), id);
    if (found == ids.end()) return;
    *found = ids.back();
    // Removing 5 from 5, 7, 9 leaves 9, 7.
    ids.pop_back();
}

const std::vector<unsigned short>& PaintedEntities() { return List(); }

}  // namespace Game::Flags
