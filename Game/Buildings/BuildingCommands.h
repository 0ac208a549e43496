#pragma once
// The console commands over the building observer:
//     zqEnumAllBuildings            one line per listed building: "<name> with nationality <kingdom>"
//     zqShowCityValue "<kingdom>"   the kingdom's city value
#include "Game/Utility/ConsoleCommand.h"

namespace xConsole {

class eAtom_zqEnumAllBuildings : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_zqShowCityValue : public Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace xConsole
