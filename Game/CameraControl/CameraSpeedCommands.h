#pragma once
// "zqSetCameraSpeed speed" and "zqGetCameraSpeed": the WASD camera control's speed from the
// console; with another control current each warns and changes nothing.
#include "Game/Utility/ConsoleCommand.h"

namespace xConsole {

class eAtom_zqSetCameraSpeed : public Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_zqGetCameraSpeed : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace xConsole

namespace Game {
void RegisterCameraSpeedCommands();
}
