#pragma once
// Reading and writing the nodes of a campaign file: lists are string values taken by position
// whatever their names, or child nodes, and every text that is kept is interned into the
// campaign's pool.
#include <string>
#include <string_view>

#include "Game/Campaigns/AssertText.h"
#include "Game/Campaigns/CharPool.h"
#include "Game/Campaigns/PoolRef.h"
#include "StdLibrary/Std/StackArray.h"
#include "txml/Node.h"

namespace Campaigns::CampaignXml {

// A list of `count` entries with room for `capacity` fails the check that the fixed lists make
// when room is reserved; the entry past the capacity then ends the program as it is appended.
void CheckRoom(int count, int capacity);

// The required string value `name`, interned.
StdLib::PoolRef InternString(const TXML::Node& node, const char* name, StdLib::CharPool& pool);
// The string value at `index` (whatever its name), interned.
StdLib::PoolRef InternValue(const TXML::Node& node, int index, StdLib::CharPool& pool);
// Upper-cased, then interned.
StdLib::PoolRef InternUpper(std::string text, StdLib::CharPool& pool);

// Appends every string value of `node`; past the capacity the program ends.
template <int N>
void AppendValues(const TXML::Node& node, StdLib::CharPool& pool, StackArray<StdLib::PoolRef, N>& list) {
    for (int i = 0; i < node.GetValueCount(); ++i) list.Add(InternValue(node, i, pool));
}

// Replaces `list` by the string values of `node`, keeping at most N: more fail the check
// `expression` with `message` and are left out.
template <int N>
void ReadCappedValues(const TXML::Node& node, StdLib::CharPool& pool, StackArray<StdLib::PoolRef, N>& list,
                      const char* expression, const char* message) {
    list.Clear();
    const int count = node.GetValueCount();
    CAMPAIGN_ASSERT_EX_TEXT(count <= N, expression, message);
    for (int i = 0; i < count && i < N; ++i) list.Add(InternValue(node, i, pool));
}

// The child `name` of `parent`, added when missing, emptied.
TXML::Node& FreshNode(TXML::Node& parent, const char* name);

// One string value `valueName` per entry.
template <int N>
void StoreValues(TXML::Node& node, const char* valueName, const StackArray<StdLib::PoolRef, N>& list,
                 const StdLib::CharPool& pool) {
    for (const StdLib::PoolRef& ref : list) node.AddString(valueName, pool.ToString(ref));
}

}  // namespace Campaigns::CampaignXml
