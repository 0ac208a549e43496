#pragma once
// The console command "zqActionsDebugInfo <bool>": whether the action managers show their debug
// text (one line per action above the unit). Only this peer's display changes.
#include "Game/Utility/ConsoleCommand.h"

namespace xConsole {

class eAtom_zqActionsDebugInfo : public ::Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace xConsole
