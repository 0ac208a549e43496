/*
 * Drives the advisor panel by writing named properties into the main game window, which is looked
 * up afresh on each call, so the id and the visible flag kept here stay valid even while no window
 * exists. Show measures the text, then sizes, fills and centres the panel. Hide switches the
 * effect off and ends in Close, which stops the voice, hides the panel and reports the id.
 */
#include "Game/gui/interface/windows/AdvisorPanel.h"

#include <algorithm>

#include "GUI/StdControls/Label.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "Game/Sound/MusicEntryPoints.h"
#include "Game/gui/InitGUI.h"
#include "Game/gui/guiHelpers/AutoChangeProperty.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/StdMessagesQueue.h"
#include "Game/guiInterfacesImpl/GUI_ZOR_Render.h"
#include "engine/core/Event.h"
#include "engine/scene/SceneEvents.h"

namespace Game::Ui {

namespace {

// The voice of a game message (music flag 8).
constexpr int ADVISOR_VOICE_STOP = 8;

GUI::BaseComponent* AdvisorPanelChild(MainGameWindow* window, const char* name) {
    GUI::BaseComponent* root = window && window->IsValid() ? window->GetRootComponent() : nullptr;
    return root ? root->FindChild(name, true) : nullptr;
}

}  // namespace

// The id still has its initial value -1 here, so the Close inside Hide sends no event.
AdvisorPanel::AdvisorPanel() { Hide(); }

MainGameWindow* AdvisorPanel::Window() { return IsGUIInitialized() ? MainGameWindow::Existing() : nullptr; }

void AdvisorPanel::Show(int id, const std::string& title, const std::string& text, const std::string& imageName) {
    MainGameWindow* window = Window();
    const int measured = GUI::Label::MeasureTextHeight(dynamic_cast<GUI::Label*>(AdvisorPanelChild(window, kMeasureLabel)), text);
    m_advisorId = id;
    // A text measuring 40 gives 90 and a panel height of 125; one measuring 1000 gives 800 and
    // 835.
    const int height = std::clamp(measured, MIN_TEXT_HEIGHT, MAX_TEXT_HEIGHT);
    if (window) {
        GUI::BaseComponent* panel = AdvisorPanelChild(window, kPanelName);
        const int panelWidth = panel ? panel->GetPropertyValue<int>("width") : 0;
        const GUI::ScreenInfo* screen = GUI_ZOR_Render::Instance().GetScreenSize();
        // A 400 wide panel on a 1024 wide screen gets left 312. Without a screen size the width
        // counts as 0 and left turns negative.
        const int left = ((screen ? screen->width : 0) - panelWidth) / 2;
        GUI::AutoChangeProperty(window, kPanelName)
            .SetBool("effect_enabled", true)
            .SetInt("height", height + FRAME_HEIGHT)
            .SetInt("advisor_height", height)
            .SetString("advisor_icon", imageName)
            .SetString("advisor_text", text)
            .SetString("advisor_title", title)
            .SetInt("left", left);
    }
    SetVisible(true);
}

void AdvisorPanel::SetVisible(bool visible) {
    m_visible = visible;
    if (MainGameWindow* window = Window()) GUI::AutoChangeProperty(window, kPanelName).SetBool("visible", visible);
}

void AdvisorPanel::Close() {
    Sound::PlayForState(ADVISOR_VOICE_STOP);
    SetVisible(false);
    // The panel is hidden before the event goes out, so a handler that shows the next message does
    // not have it hidden again by this call.
    if (m_advisorId >= 0) eEvent(StdMessagesQueue::EV_MESSAGE_CLOSED, new xScene::eIntEventData(m_advisorId)).Send();
}

void AdvisorPanel::Hide() {
    if (MainGameWindow* window = Window()) GUI::AutoChangeProperty(window, kPanelName).SetBool("effect_enabled", false);
    Close();
}

}  // namespace Game::Ui
