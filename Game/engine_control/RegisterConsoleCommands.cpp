/*
 * Ties console names to the command classes that carry them out, adds two local tunables and
 * registers two user actions with the network library's factory. Commands and actions are two
 * halves of one path: zqSpawnCrowd and the treasury setters run on the peer where they are typed
 * and only build and issue an action, and the action's own Execute then makes the change on every
 * peer. That is why the actions are registered here beside the commands that issue them.
 */
#include "Game/engine_control/RegisterConsoleCommands.h"

#include "Game/Utility/MultiplayerTunable.h"
#include "Game/engine_control/DiagnosticCommands.h"
#include "Game/engine_control/GameFlowCommands.h"
#include "Game/engine_control/LocalizationCommands.h"
#include "Game/engine_control/SessionCommands.h"
#include "Game/engine_control/SetKingdomTreasureUserAction.h"
#include "Game/engine_control/SpawnCrowdUserAction.h"
#include "Game/engine_control/TreasuryCommands.h"
#include "Game/engine_control/WorldCommands.h"
#include "engine/core/SetRegistry.h"
#include "engine/net/UserActionFactory.h"

namespace Game {

namespace {

// Registers the action type T under T::NAME unless the factory already holds that name. Running
// the registration again therefore leaves an existing entry alone instead of adding a second one.
template <class T>
void RegisterConsoleUserAction(const char* className) {
    // A null factory counts as one that holds no actions: the test below then goes on to register
    // T. The null check must stay in front of Has, which would otherwise be called through a null
    // pointer.
    const UserActionFactory* factory = REGISTER_USER_ACTION_BaseRegistrator::userActionFactory;
    if (!factory || !factory->Has(T::NAME)) RegisterUserAction<T>(T::NAME, className);
}

}  // namespace

// The template argument picks the class whose Execute runs, and the string is the name to type at
// the console. Nothing ties the two together, so a renamed class keeps its old command name until
// the string is changed too, and a mismatched pair would still compile.
void RegisterConsoleCommands() {
    using namespace xConsole;
    using Utility::RegisterConsoleCommand;
    // The world and the developer's diagnostics.
    RegisterConsoleCommand<eAtom_zqSpawnCrowd>("zqSpawnCrowd");
    RegisterConsoleCommand<eAtom_zqTestMatrix34>("zqTestMatrix34");
    RegisterConsoleCommand<eAtom_zqScanRepository>("zqScanRepository");
    // Registration does not ask whether a multiplayer game is running. The commands that change
    // the world on one peer alone, such as this one, test that inside Execute each time they are
    // called, so they can stay registered throughout.
    RegisterConsoleCommand<eAtom_zqDeleteAllTree>("zqDeleteAllTree");
    RegisterConsoleCommand<eAtom_zqDeleteAllEntities>("zqDeleteAllEntities");
    // The string is the command's public spelling: whoever calls it must type exactly this, so
    // changing it breaks existing callers.
    RegisterConsoleCommand<eAtom_zqEntitesCount>("zqEntitesCount");
    // Takes one argument, the dump's file name without its extension; Execute adds ".txt".
    RegisterConsoleCommand<eAtom_zqDumpEntitiesStatistics>("zqDumpEntitiesStatistics");
    RegisterConsoleCommand<eAtom_zqDumpBuildingObserver>("zqDumpBuildingObserver");
    RegisterConsoleCommand<eAtom_zqDumpCommoditySize>("zqDumpCommoditySize");
    RegisterConsoleCommand<eAtom_zqDumpGameObjectsSizes>("zqDumpGameObjectsSizes");
    RegisterConsoleCommand<eAtom_zqSpawnCss>("zqSpawnCss");
    // Takes no argument: it goes through every listed unit and building definition, not one chosen
    // entity.
    RegisterConsoleCommand<eAtom_zqRespawnEntity>("zqRespawnEntity");
    RegisterConsoleCommand<eAtom_zqMoveCamera>("zqMoveCamera");
    RegisterConsoleCommand<eAtom_zqDumpCameraAngles>("zqDumpCameraAngles");
    RegisterConsoleCommand<eAtom_zqGetMyStats>("zqGetMyStats");
    RegisterConsoleCommand<eAtom_zqEnumAllExtenders>("zqEnumAllExtenders");
    RegisterConsoleCommand<eAtom_zqReplaceSkeleton>("zqReplaceSkeleton");
    RegisterConsoleCommand<eAtom_zqSetHpBarsMode>("zqSetHpBarsMode");
    RegisterConsoleCommand<eAtom_zqDumpSelRenderInfo>("zqDumpSelRenderInfo");
    RegisterConsoleCommand<eAtom_zqMemoryStat>("zqMemoryStat");
    RegisterConsoleCommand<eAtom_zqAdvisorTest>("zqAdvisorTest");
    RegisterConsoleCommand<eAtom_zqAdvisorTestEnd>("zqAdvisorTestEnd");
    RegisterConsoleCommand<eAtom_zqBeginCastSpell>("zqBeginCastSpell");
    RegisterConsoleCommand<eAtom_zqEndCastSpell>("zqEndCastSpell");
    RegisterConsoleCommand<eAtom_zqShowTestVideo>("zqShowTestVideo");
    RegisterConsoleCommand<eAtom_zqaiShowDebugInfo>("zqaiShowDebugInfo");
    RegisterConsoleCommand<eAtom_zqNATDetect>("zqNATDetect");
    RegisterConsoleCommand<eAtom_zqVersion>("zqVersion");
    // Presentation only: a recording rate nothing reads, and the main menu's background.
    LocalTunable(xSet::RegisterInt("zqRecordVideoFPS", 0));
    LocalTunable(xSet::RegisterBool("zqRenderDisableFoneMainMenu", false));

    // Game flow, the state machine's dumps, sessions and treasuries (the save commands are the
    // saved games' own).
    RegisterConsoleCommand<eAtom_quit>("quit");
    RegisterConsoleCommand<eAtom_zqevBack>("zqevBack");
    RegisterConsoleCommand<eAtom_zqevMultiplayer>("zqevMultiplayer");
    RegisterConsoleCommand<eAtom_zqevLanGame>("zqevLanGame");
    RegisterConsoleCommand<eAtom_zqevGameSpyGame>("zqevGameSpyGame");
    RegisterConsoleCommand<eAtom_zqevNewServer>("zqevNewServer");
    RegisterConsoleCommand<eAtom_zqevSessionLobbyServer>("zqevSessionLobbyServer");
    RegisterConsoleCommand<eAtom_zqevStartMultiplayerGame>("zqevStartMultiplayerGame");
    RegisterConsoleCommand<eAtom_zqevWaitUsers>("zqevWaitUsers");
    RegisterConsoleCommand<eAtom_zqevOpenMainMenu>("zqevOpenMainMenu");
    RegisterConsoleCommand<eAtom_zqevBackToMainMenu>("zqevBackToMainMenu");
    RegisterConsoleCommand<eAtom_zqevDone>("zqevDone");
    RegisterConsoleCommand<eAtom_zqCampaign>("zqCampaign");
    RegisterConsoleCommand<eAtom_zqSelectCampaignMission>("zqSelectCampaignMission");
    RegisterConsoleCommand<eAtom_zqLoadLevel>("zqLoadLevel");
    RegisterConsoleCommand<eAtom_zqDumpStateManager>("zqDumpStateManager");
    RegisterConsoleCommand<eAtom_zqDumpStateManagerXGML>("zqDumpStateManagerXGML");
    // From here to zqPauseMultiplayerGame the commands call the multiplayer library directly and
    // issue no user action.
    RegisterConsoleCommand<eAtom_zqSay>("zqSay");
    RegisterConsoleCommand<eAtom_zqRefreshSessions>("zqRefreshSessions");
    RegisterConsoleCommand<eAtom_zqSelectKingdom>("zqSelectKingdom");
    RegisterConsoleCommand<eAtom_zqClientReadyToStartGame>("zqClientReadyToStartGame");
    RegisterConsoleCommand<eAtom_zqStartMultiplayerGame>("zqStartMultiplayerGame");
    RegisterConsoleCommand<eAtom_zqPauseMultiplayerGame>("zqPauseMultiplayerGame");
    // This command and the two gold setters after it all issue SetKingdomTreasureUserAction, so
    // they rely on its registration at the end of this function.
    RegisterConsoleCommand<eAtom_zqSetKingdomTreasure>("zqSetKingdomTreasure");
    RegisterConsoleCommand<eAtom_zqSetKingdomGold>("zqSetKingdomGold");
    RegisterConsoleCommand<eAtom_zqSetPlayerGold>("zqSetPlayerGold");
    // Reads and prints the value held on this peer; it issues no action.
    RegisterConsoleCommand<eAtom_zqGetKingdomTreasure>("zqGetKingdomTreasure");

    // The localization.
    RegisterConsoleCommand<eAtom_zqReloadLocalization>("zqReloadLocalization");
    RegisterConsoleCommand<eAtom_zqCompileLocalization>("zqCompileLocalization");

    // The two commands that act on every peer.
    RegisterConsoleUserAction<SpawnCrowdUserAction>("class xConsole::SpawnCrowdUserAction");
    // The factory's key is the action's NAME, the same constant its ClassName returns. The longer
    // string is handed over separately and plays no part in the test for an existing entry.
    RegisterConsoleUserAction<SetKingdomTreasureUserAction>("class xConsole::SetKingdomTreasureUserAction");
}

}  // namespace Game
