// libFuzzer target: bytes received from a peer as one of the commands that change a kingdom's
// shared settings (flag rewards, tax thresholds), rebuilt by name and executed on two peers of a
// scene with the kingdoms k1 and k2. Any bytes end in a command executed or dropped with a report,
// never a crash, a hang or an exception out of the update; whatever executed leaves every setting a
// finite number (a value that is not one, or a flag kind outside 0 to 3, is refused alike).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Game/Diplomacy/RegisterDiplomacy.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Kingdoms/RegisterKingdoms.h"
#include "Game/PlayerManagement/RegisterPlayerManagement.h"
#include "engine/core/ConsoleOutput.h"
#include "fuzz/Game/ReceivedKingdomAction.h"

namespace {

void RegisteredKingdomSettings() {
    static const bool done = [] {
        xConsole::SetOutput(xConsole::GetDisplay(), nullptr);
        Game::RegisterPlayerManagement();
        Game::RegisterKingdoms();
        Game::RegisterDiplomacy();
        return true;
    }();
    (void)done;
}

void RequireFinite(float value) {
    if (!std::isfinite(value)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RegisteredKingdomSettings();
    RunReceivedKingdomAction(data, size, [](const Game::Kingdoms& kingdoms) {
        for (const auto& kingdom : kingdoms) {
            RequireFinite(kingdom->GetMinDutyMoney());
            RequireFinite(kingdom->GetMinCollectMoney());
            for (int kind = 0; kind < Game::Kingdom::FLAG_KINDS; ++kind) RequireFinite(kingdom->GetDefFlagCost(kind));
        }
    });
    return 0;
}
