#pragma once
// The console command over the enchant table:
//     zqEnumEnchants     one line per enchant, in table order: "Enchant {name = <name>; perk = <perk>}"
#include "Game/Utility/ConsoleCommand.h"

namespace xConsole {

class eAtom_zqEnumEnchants : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace xConsole
