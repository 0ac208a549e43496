/*
 * Ticks and draws the interface, using two pieces of file state: the visibility switch and the
 * screen values last passed to the library. Only drawing looks at the switch, so a hidden
 * interface keeps being updated.
 */
#include "Game/gui/GameGUIFrame.h"

#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "Game/gui/InitGUI.h"
#include "Game/guiInterfacesImpl/GUI_ZOR_Render.h"
#include "engine/render/Screen.h"

namespace Game {
namespace {

bool g_guiVisible = true;

struct ScreenSeen {
    bool valid = false;
    int width = 0;
    int height = 0;
    bool mode = false;
};
ScreenSeen g_screen;

}  // namespace

void UpdateGUI(float seconds) {
    if (!IsGUIInitialized()) return;
    const int width = xRender::screen.Width();
    const int height = xRender::screen.Height();
    const bool mode = (xRender::screen.Flags() & 1u) != 0;
    // Going from 800 by 600 to 1024 by 768 passes the size on once, not on each tick. A change of
    // the mode bit alone passes the same size again.
    if (!g_screen.valid || width != g_screen.width || height != g_screen.height || mode != g_screen.mode) {
        g_screen = {true, width, height, mode};
        GUI::Application::Instance().SetScreenSize(width, height);
    }
    GUI::Application::Instance().Update(seconds);
}

void RenderGUI() {
    if (g_guiVisible && IsGUIInitialized()) GUI_ZOR_Render::Instance().RenderFrame();
}

bool ToggleGUIVisible() {
    g_guiVisible = !g_guiVisible;
    return g_guiVisible;
}

bool IsGUIVisible() { return g_guiVisible; }

void ResetGUIFrameForTests() {
    g_guiVisible = true;
    g_screen = ScreenSeen();
}

}  // namespace Game
