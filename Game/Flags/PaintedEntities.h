#pragma once
// The entities the flag painter draws over: flags with a view (added when they spawn, removed when
// they go) and units showing an emotion (added when they enter the scene). One list for the
// process, of 16-bit entity ids in the order added, holding at most 999.
#include <vector>

namespace Game::Flags {

constexpr int MAX_PAINTED_ENTITIES = 999;

// Nothing when the id is listed already or the list is full.
void AddPaintedEntity(unsigned short id);
// The last id takes the removed one's place (the order is not kept).
void RemovePaintedEntity(unsigned short id);
const std::vector<unsigned short>& PaintedEntities();

}  // namespace Game::Flags
