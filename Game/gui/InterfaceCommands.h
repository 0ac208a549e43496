#pragma once
// The console commands that hide and lock the whole in-game interface around cut scenes (each takes
// one bool; a wrongly typed argument draws the typed-argument warning and changes nothing):
//   zqGUIVisible b     the main window's root shown or hidden, the hint window allowed or closed,
//                      the window's active flag, the cursor shown (mode 0) or hidden (2), 7000087 {b}
//   zqLockGuiInput b   7200030 {"eAtom_zqLockGuiInput", 3} and the input-lock mask 0xff, or
//                      7200031 {"eAtom_zqLockGuiInput"} and the mask emptied; the scene's control
//                      switch follows (off while locked)
//   zqGuiShutter b     the scene view's "shutter/on"
// Before the interface is up the window steps are skipped. The multiplayer waiting panel's
// "evWaitLagged" is registered after them (WaitLaggedCommand.h), then the hint panel's "hintActive"
// (HintActiveCommand.h) and the event log's "eventLogVisible" (EventLogCommands.h).
#include <cstdint>
#include <string>

#include "Game/Utility/ConsoleCommand.h"
#include "Game/Utility/InputLockEvents.h"
#include "engine/core/EventData.h"

namespace xConsole {

class eAtom_zqGUIVisible : public Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};
class eAtom_zqLockGuiInput : public Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};
class eAtom_zqGuiShutter : public Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace xConsole

namespace Game::Ui {

inline constexpr int EV_GUI_VISIBLE = 7000087;
inline constexpr int EV_INPUT_UNLOCK = 7200031;
inline constexpr uint32_t INPUT_LOCK_ALL = 0xffu;

// 7000087: whether the interface is shown.
class GuiVisibleEventData : public eEventData {
public:
    explicit GuiVisibleEventData(bool shown) : visible(shown) {}
    const char* ClassName() const override { return "class Game::Ui::GuiVisibleEventData"; }
    bool visible;
};

void RegisterInterfaceCommands();

}  // namespace Game::Ui
