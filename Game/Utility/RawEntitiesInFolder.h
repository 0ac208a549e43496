#pragma once
// Entity types by the folder their definition lies in, for the editors' choice lists and the
// hero-name counting. A definition's folder is cut at "/" into its non-empty parts:
// "/entity/units/heroes/hero_warrior.def" lies in entity, units, heroes and is the type
// "hero_warrior"; building types lie in "/buildings/<group>/<type>/".
#include <string_view>

#include "engine/dda/ValueInfo.h"

namespace Utility {

class EntitiesSelectorTraits;

// For each definition of the engine (in raw-id order) whose folder has at least two parts and
// either starts with the part `text` or contains `text`: without a selector its type name is
// added; with one, the selector's name of the type's prototype when the selector accepts it.
void GetRawEntitiesInFolder(xDda::eBrowseItems& items, const EntitiesSelectorTraits* selector, std::string_view text);

// The same for building types: folders of exactly three parts, the first "buildings".
void GetRawBuildingsInFolder(xDda::eBrowseItems& items, const EntitiesSelectorTraits* selector);

// The type name of every definition whose folder has at least three parts, the first "buildings".
void GetRawBuildingTypes(xDda::eBrowseItems& items);

}  // namespace Utility
