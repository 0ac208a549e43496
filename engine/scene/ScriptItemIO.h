#pragma once
// The stored form of a list of mission-script items (a trigger's condition and commands, a
// condition's sub-terms), in a mission file:
//
//   {"<item name>" {type "<display name>"} [{off true}] [{terms ...the sub-terms...}] ...the item's page...}
//
// The page is the item's data-definition page (its "properties" sub-level and whatever else it
// declares). Loading replaces the list; an unknown display name, an item name twice, a missing
// {type} or {terms} on an item that is no condition are EFormat errors naming the place.
#include <string_view>

#include "engine/scene/ScriptItems.h"

namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl

namespace xHelper {

void StoreScriptItems(const eTermList& list, xIo::xSdl::eWriter& writer);
void StoreScriptItems(const eCommandList& list, xIo::xSdl::eWriter& writer);
// The reader inside the list's block; it stays there, at its end.
void LoadScriptItems(eTermList& list, xIo::xSdl::eReader& reader);
void LoadScriptItems(eCommandList& list, xIo::xSdl::eReader& reader);

// A list as a sub-level of a page: a store of stored pages writes its items into a block of that
// name (the form above), the load of that block replaces the list, other requests show it as a
// sub-level holding the list's page. Answers whether the sub-level opened.
bool SublevelScriptItems(std::string_view name, eTermList& list);
bool SublevelScriptItems(std::string_view name, eCommandList& list);

}  // namespace xHelper
