/*
 * Filters a list of zone ids down to those that name mission zones, writing two console lines for
 * each id it drops.
 */
#include "Game/TriggersSystem/MissionZoneList.h"

#include "Game/TriggersSystem/ScriptTargets.h"
#include "engine/core/ConsoleWriter.h"

namespace Game::TriggerSystem {

void ReportMissingZone(std::string_view id, const ZoneListNames& names) {
    xConsole::eWriter(xConsole::MODE_ERROR) << "<" << names.warning << "> trigger command warning: Can't find zone <" << id
                                            << "> in mission zones." << xConsole::endl;
    xConsole::eWriter(xConsole::MODE_ERROR) << "Zone name <" << id << "> has been deleted from <" << names.params << "> params"
                                            << xConsole::endl;
}

string KeepMissionZones(std::string_view list, const ZoneListNames& names) {
    string kept;
    // The kept ids stay in the order of the split, and this loop does not look for repeats.
    for (const string& id : SplitScriptList(list)) {
        if (FindZoneArgument(id)) {
            kept += id;
            kept += ' ';
        } else {
            ReportMissingZone(id, names);
        }
    }
    // A list that is not empty ends in a blank, so compare it with the input accordingly.
    return kept;
}

}  // namespace Game::TriggerSystem
