#pragma once
// Lists of mission zone ids (blank-separated) that a command holds: an id no mission zone has is
// reported in two console lines, with the command's names in them:
//     <fog of war> trigger command warning: Can't find zone <B> in mission zones.
//     Zone name <B> has been deleted from <fog of war> params
// and the check of the list keeps the ids that name zones, each followed by one blank ("A B" with
// B missing becomes "A "; nothing left is the empty text).
#include <string_view>

#include "engine/core/String.h"

namespace Game::TriggerSystem {

struct ZoneListNames {
    const char* warning;  // in the first line: "fog of war", "Spell cast"
    const char* params;   // in the second line: "fog of war", "spell cast"
};

void ReportMissingZone(std::string_view id, const ZoneListNames& names);
// The ids of the list that name mission zones, each followed by a blank; the others reported.
string KeepMissionZones(std::string_view list, const ZoneListNames& names);

}  // namespace Game::TriggerSystem
