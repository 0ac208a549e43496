#pragma once
// The registry of entity extender classes: records {name, factory} in registration order, the
// list eEntry<eExtender*(*)(), eExtender*(*)()>::eDef::Get(). The game's registration function
// appends its records (Utility::RegisterEntityExtender); the engine creates the extenders that a
// definition lists, and ExtenderCreate, by these names.
#include <string_view>

#include "engine/core/Entry.h"

namespace xEntity {

class eExtender;

using eExtenderFactory = eExtender* (*)();
using eExtenderEntry = eEntry<eExtenderFactory, eExtenderFactory>;

// Appends a record (a record already in the list stays where it is).
void RegisterExtender(eExtenderEntry& entry);
// The record of that name: the exact name first, else the same name without regard to case (the
// structured-data reader delivers block names lower-cased), else the engine's own extender of that
// name (EngineExtenders.h); null when none.
eExtenderEntry* FindExtenderEntry(std::string_view name);
// Names compared without regard to ASCII case.
bool SameIgnoringCase(std::string_view a, std::string_view b);
// A new extender of that registered name, or null (not registered, or the factory gave null).
eExtender* CreateExtender(std::string_view name);
// Tests: empties the list and gives every class a new slot index on its next use.
void ResetExtenderRegistry();

}  // namespace xEntity
