/*
 * Opens the campaign menu in place of all other windows, sets two of its buttons as it opens, and
 * turns keys into button presses. Input passes through the base window, then the two back keys,
 * then the menu keys, and stops at the first that takes it.
 */
#include "Game/gui/interface/windows/CampaignWindow.h"

#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Messages/MessageSending.h"
#include "Game/gui/WorldQueries.h"
#include "Game/gui/guiMainPage.h"
#include "Game/gui/interface/windows/CanContinueCampaign.h"

namespace Game::Ui {

CampaignWindow::CampaignWindow()
    : BaseWindow(kWindowName),
      m_backspace(GUI::HotKey(MenuKeys::Key(MenuKeys::KEY_BACKSPACE)), this, "but_back"),
      m_escape(GUI::HotKey(MenuKeys::Key(MenuKeys::KEY_ESCAPE)), this, "but_back") {}

bool CampaignWindow::Show() {
    GUI::Application::Instance().CloseAllWindows();
    CampaignWindow* menu = Instance();
    return menu && menu->Open(2, 0);
}

void CampaignWindow::OnOpen() {
    const bool loadable = HasSavedGames(true);
    const bool continuable = CanContinueCampaign();
    // Both answers are worked out before the batch begins, so it holds nothing but the two
    // property changes and the profile reading done by CanContinueCampaign stays outside it.
    BeginChangeProperties();
    GUI::ChangeProperty("but_continue", "active", continuable);
    GUI::ChangeProperty("but_load_campaign", "active", loadable);
    EndChangeProperties();
}

int CampaignWindow::OnInput(const GUI::InputEvent& event) {
    if (guiMainPage::IsEditorShown() || BasicWindow::OnInput(event) == 2) return 2;
    if (!event.IsKey()) return 0;
    if (m_backspace.Process(event) || m_escape.Process(event)) return 2;
    // The result of the menu keys is not looked at: a key they have no use for still counts as
    // taken.
    m_keys.Process(*this, event);
    return 2;
}

}  // namespace Game::Ui
