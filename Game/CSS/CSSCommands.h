#pragma once
// The cut scenes' console commands and script atoms:
//   zqEnumAllCSS            one line "css entity {name = <name>}" per cut-scene type
//   zqFadeIn t / zqFadeOut t   the curtain darkens / clears over t seconds
//   zqRewind                "{zqFadeIn T}{delay T}{zqRewindImpl}"
//   zqRewindImpl            while rewinding: black, and the game at the skip speed
//   zqSetGameSpeed v / zqRestoreGameSpeed   the main window's speed switcher (single play only)
//   zqClipCam b             "cam_clip" with the camera's updates held around it
//   zqSendCSSFinishEvent    7000464 with the cut-scene entity
#include "Game/Utility/ConsoleCommand.h"

namespace xConsole {

class eAtom_zqEnumAllCSS : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};
class eAtom_zqFadeIn : public Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};
class eAtom_zqFadeOut : public Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};
class eAtom_zqRewind : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};
class eAtom_zqRewindImpl : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};
class eAtom_zqSetGameSpeed : public Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};
class eAtom_zqRestoreGameSpeed : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};
class eAtom_zqClipCam : public Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};
class eAtom_zqSendCSSFinishEvent : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace xConsole

namespace Game {
void RegisterCSSCommands();
}
