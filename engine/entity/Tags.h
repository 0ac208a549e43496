#pragma once
// Free tags on entities (class tags of the definition, zone ids, script tags), case-sensitive. The
// world keeps one list per tag of the entities bearing it, in the order the tag was given; a slot
// becomes null when its entity is deleted or loses the tag (compacted at the end of the quant), so
// callers skip nulls and may copy the list first.
#include <vector>

#include "engine/core/Tag.h"

namespace xEntity {

class eEntity;

// The entity's tags in the order they were given (empty for null).
const std::vector<eTag>& Tags(const eEntity* entity);
// Replaces the entity's tags.
void Tags(eEntity* entity, const std::vector<eTag>& tags);
// Whether the entity carries the tag.
bool Tagged(const eEntity* entity, const eTag& tag);
// Gives (true) or takes (false) the tag; answers whether the entity carries it afterwards.
bool Tagged(eEntity* entity, const eTag& tag, bool on);
// The current world's list of entities bearing the tag (may hold nulls).
const std::vector<eEntity*>& GetEntitiesByTag(const eTag& tag);
// Every tag that an entity of the current world carries, ascending.
std::vector<eTag> GetAllTags();

}  // namespace xEntity
