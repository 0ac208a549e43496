#pragma once
// The developer's diagnostic console commands:
//
//   zqTestMatrix34                10,000 default matrices, each printed as four lines of three values
//   zqScanRepository MASK         the repository's names that match the mask, one a line
//   zqDumpCommoditySize           the sizes in bytes of the commodity records
//   zqDumpGameObjectsSizes        the sizes of the bottle and potion records
//   zqMoveCamera X Y Z            the game's camera glides to the point (7000283)
//   zqDumpCameraAngles            the perspective camera's yaw and view angles
//   zqGetMyStats                  asks the online service for this player's statistics
//   zqSetHpBarsMode NAME          the view mode of the bars over units ("all", "cursor")
//   zqDumpSelRenderInfo           what the renderer knows of the main game window's selection
//   zqMemoryStat                  a detailed memory report in the debug log
//   zqAdvisorTest TEXT            an advisor message "test advisor" with the text
//   zqAdvisorTestEnd              7200051 with the current player's kingdom
//   zqBeginCastSpell SPELL        the current player starts aiming the spell (a kept wand)
//   zqEndCastSpell                releases that wand
//   zqShowTestVideo NAME          plays the video ("" is "/video/test")
//   zqaiShowDebugInfo 0|1         the AI's debug switch
//   zqNATDetect, zqVersion        nothing
//
// Two tunables are registered beside them: "zqRecordVideoFPS" (int, read by nothing) and
// "zqRenderDisableFoneMainMenu" (the main menu's background drawing), both presentation only.
#include <vector>

#include "Game/Utility/ConsoleCommand.h"
#include "engine/core/String.h"

namespace xConsole {

#define TARVANE_DIAGNOSTIC_COMMAND(NAME, ARGUMENTS)                                             \
    class eAtom_##NAME : public Utility::eConsoleCommand<ARGUMENTS> {                           \
    public:                                                                                     \
        int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) override;  \
    };

TARVANE_DIAGNOSTIC_COMMAND(zqTestMatrix34, 0)
TARVANE_DIAGNOSTIC_COMMAND(zqScanRepository, 1)
TARVANE_DIAGNOSTIC_COMMAND(zqDumpCommoditySize, 0)
TARVANE_DIAGNOSTIC_COMMAND(zqDumpGameObjectsSizes, 0)
TARVANE_DIAGNOSTIC_COMMAND(zqMoveCamera, 3)
TARVANE_DIAGNOSTIC_COMMAND(zqDumpCameraAngles, 0)
TARVANE_DIAGNOSTIC_COMMAND(zqGetMyStats, 0)
TARVANE_DIAGNOSTIC_COMMAND(zqSetHpBarsMode, 1)
TARVANE_DIAGNOSTIC_COMMAND(zqDumpSelRenderInfo, 0)
TARVANE_DIAGNOSTIC_COMMAND(zqMemoryStat, 0)
TARVANE_DIAGNOSTIC_COMMAND(zqAdvisorTest, 1)
TARVANE_DIAGNOSTIC_COMMAND(zqAdvisorTestEnd, 0)
TARVANE_DIAGNOSTIC_COMMAND(zqBeginCastSpell, 1)
TARVANE_DIAGNOSTIC_COMMAND(zqEndCastSpell, 0)
TARVANE_DIAGNOSTIC_COMMAND(zqShowTestVideo, 1)
TARVANE_DIAGNOSTIC_COMMAND(zqaiShowDebugInfo, 1)
TARVANE_DIAGNOSTIC_COMMAND(zqNATDetect, 0)
TARVANE_DIAGNOSTIC_COMMAND(zqVersion, 0)

#undef TARVANE_DIAGNOSTIC_COMMAND

// The AI's debug switch that "zqaiShowDebugInfo" sets (nothing else reads it).
bool AiShowDebugInfo();
// The statistics keys "zqGetMyStats" asks for, in order.
const std::vector<string>& MyStatsKeys();

}  // namespace xConsole
