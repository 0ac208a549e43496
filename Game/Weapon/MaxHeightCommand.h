#pragma once
// The console command "zqMaxHeight <float>": the height at which every missile in flight ends
// (200 until set). It changes what missiles hit, so a multiplayer game refuses it.
#include "Game/Utility/ConsoleCommand.h"

namespace xConsole {

class eAtom_zqMaxHeight : public ::Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace xConsole
