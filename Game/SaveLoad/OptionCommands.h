#pragma once
// The console command of the game option "show_emotions":
//   zqFlagShowEmote BOOL    the emotes over flags on or off (the option's own value)
#include "Game/Utility/ConsoleCommand.h"

namespace Game {

class eAtom_zqFlagShowEmote : public Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game
