#pragma once
// zqPrintGameStatistic: prints the running mission's game statistics, eight lines per record
// (GameStatistic::Print); nothing without a scene.
#include "Game/Utility/ConsoleCommand.h"

namespace xConsole {

class eAtom_zqPrintGameStatistic : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace xConsole
