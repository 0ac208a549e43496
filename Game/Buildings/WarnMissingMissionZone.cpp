/*
 * Checks a zone name against the scene's mission zones and writes one error line if it is not
 * there.
 */
#include "Game/Buildings/WarnMissingMissionZone.h"

#include "engine/core/ConsoleOutput.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Tag.h"
#include "engine/scene/MissionZones.h"

namespace Game {

void WarnMissingMissionZone(std::string_view zone, std::string_view item, std::string_view message) {
    const xHelper::eMissionZones* zones = xHelper::eMissionZones::Get();
    // Without a zones object nothing can be found, so the warning is written then too.
    if (zones && zones->Find(eTag(string(zone)))) return;
    xConsole::eWriter writer(xConsole::MODE_ERROR);
    if (!message.empty())
        writer << message;
    else
        writer << "<" << item << "> trigger warning: can't find zone <" << zone << ">";
    writer << xConsole::endl;
}

}  // namespace Game
