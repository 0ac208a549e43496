#pragma once
// The interface's part of each frame: its tick (with the screen's size passed on when it
// changed), its drawing in the scene's paint pass, and the switch that hides it.
namespace Game {

// Nothing before the interface is up. The screen's width, height and mode go to the library when
// one of them differs from the values seen last (the first frame always passes them); then the
// library's tick with the seconds.
void UpdateGUI(float seconds);
// The render driver draws the interface while it is visible and up.
void RenderGUI();
// Inverts whether the interface is drawn; answers the new value.
bool ToggleGUIVisible();
bool IsGUIVisible();
// Visible again and no screen seen yet (tests).
void ResetGUIFrameForTests();

namespace Ui {
// The in-game interface's name of the same switch.
inline bool ToggleInterfaceDrawing() { return ToggleGUIVisible(); }
}  // namespace Ui

}  // namespace Game
