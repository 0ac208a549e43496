/*
 * Turns node values into pool references and prepares child nodes for writing.
 */
#include "Game/Campaigns/CampaignXml.h"

#include "StdLibrary/Std/StringCase.h"

namespace Campaigns::CampaignXml {

void CheckRoom(int count, int capacity) { CAMPAIGN_ASSERT_TEXT(count <= capacity, "elems <= static_size"); }

StdLib::PoolRef InternString(const TXML::Node& node, const char* name, StdLib::CharPool& pool) {
    return pool.Intern(node.GetString(name));
}

StdLib::PoolRef InternValue(const TXML::Node& node, int index, StdLib::CharPool& pool) {
    return pool.Intern(node.GetString(index));
}

// The text is taken by value because ToUpper changes it in place.
StdLib::PoolRef InternUpper(std::string text, StdLib::CharPool& pool) {
    StdLib::ToUpper(text);
    return pool.Intern(text);
}

TXML::Node& FreshNode(TXML::Node& parent, const char* name) {
    TXML::Node& node = parent.GetOrAddNode(name);
    // Without this, a second store would append behind the entries of the first.
    node.Clear();
    return node;
}

}  // namespace Campaigns::CampaignXml
