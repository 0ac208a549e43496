#pragma once
// Bringing the interface library up for the game and taking it down again.
//
// InitGUI reads the folder layout "/Folders.xml" for the platform (0 PC, 1 XBOX360), registers the
// component classes and every game window, initialises the library's application (which creates
// the windows), registers the actions, plugs in the game's drivers - "ZQ_Render", "ZQ_Input",
// "ZQ_Localizer" (over the compiled dump "/locdata.md"), "ZQ_SoundManager" - and shows the cursor,
// each step timed in the start-up log. An exception out of it is fatal for the caller.
// ReleaseGUI sends event 7200067 and undoes all of it.
namespace GUI {
class ICursor;
}
namespace Localization {
class LocalizerText;
}

namespace Game {

void InitGUI(int platform);
void ReleaseGUI();
bool IsGUIInitialized();
GUI::ICursor* GetGUICursor();
// The localization table the interface loaded, or null outside InitGUI .. ReleaseGUI.
Localization::LocalizerText* GetLocalizerText();

// Event sent when the interface goes down.
inline constexpr int EV_GUI_RELEASE = 7200067;

}  // namespace Game
