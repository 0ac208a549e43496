#pragma once
// The console command "evWaitLagged <client id> <lag>": sends the library's lag report (7100080)
// as if a player's machine fell behind (true) or caught up (false), for the waiting panel. A
// wrongly typed argument draws the typed-argument warning and sends nothing.
#include "Game/Utility/ConsoleCommand.h"

namespace xConsole {

class eAtom_evWaitLagged : public Utility::eConsoleCommand<2> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace xConsole
