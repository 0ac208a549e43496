// libFuzzer target: bytes received from a peer as one of the console's user actions (a crowd of
// units, a treasury setting), rebuilt by name and executed on two peers of a scene with the
// kingdoms k1 and k2. Any bytes end in an action executed or dropped with a report, never a
// crash, a hang or an exception out of the update; a treasury stays a finite amount of 0 or more,
// and no crowd grows past its limit.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Game/Diplomacy/RegisterDiplomacy.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Kingdoms/RegisterKingdoms.h"
#include "Game/PlayerManagement/RegisterPlayerManagement.h"
#include "Game/engine_control/RegisterConsoleCommands.h"
#include "Game/engine_control/SpawnCrowdUserAction.h"
#include "engine/core/ConsoleOutput.h"
#include "engine/scene/Scene.h"
#include "fuzz/Game/ReceivedKingdomAction.h"

namespace {

void RegisteredConsoleUserActions() {
    static const bool done = [] {
        xConsole::SetOutput(xConsole::GetDisplay(), nullptr);
        Game::RegisterPlayerManagement();
        Game::RegisterKingdoms();
        Game::RegisterDiplomacy();
        Game::RegisterConsoleCommands();
        return true;
    }();
    (void)done;
}

void RequireTreasure(float amount) {
    if (!std::isfinite(amount) || amount < 0.0f) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RegisteredConsoleUserActions();
    RunReceivedKingdomAction(data, size, [](const Game::Kingdoms& kingdoms) {
        for (const auto& kingdom : kingdoms) {
            RequireTreasure(kingdom->Get(Game::Kingdom::MONEY));
            RequireTreasure(kingdom->Get(Game::Kingdom::WOOD));
        }
        if (xScene::eScene::the->EntityCount() > xConsole::SpawnCrowdUserAction::MAX_COUNT) std::abort();
    });
    return 0;
}
