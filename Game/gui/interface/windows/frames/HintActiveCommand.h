#pragma once
// The console command "hintActive b": switches the main game window's hint panel on or off as
// its window does when shown or hidden (the panel hides either way). A wrongly typed argument draws
// the typed-argument warning and changes nothing. Only what this peer sees changes, so it is free
// in a multiplayer game.
#include "Game/Utility/ConsoleCommand.h"

namespace xConsole {

class eAtom_hintActive : public Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace xConsole
