#include "Game/gui/interface/windows/MainMenuWindow.h"

#include "Game/Sound/MusicEntryPoints.h"
#include "Game/engine_control/Application.h"
#include "Game/gui/guiHelpers/AutoChangeProperty.h"
#include "Game/gui/guiMainPage.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/user/ProfileManager.h"
#include "engine/core/Tag.h"

namespace Game::Ui {

bool& MainMenuWindow::FirstShow() {
    static bool first = true;
    return first;
}

bool MainMenuWindow::Show() {
    MainMenuWindow* menu = Instance();
    const bool opened = menu && menu->Open(2, 0);
    if (FirstShow()) {
        // The in-game window builds its controls once, behind the menu, so that the first mission
        // does not wait for it; until that succeeds every showing tries again.
        MainGameWindow* game = MainGameWindow::Existing();
        FirstShow() = !(game && game->OpenInGame());
        if (game) game->CloseInGame();
    }
    Sound::PlayForState(29);
    static const eTag music("/music/main_menu_music");
    Sound::PlayTag(music);
    return opened;
}

void MainMenuWindow::Refresh() {
    ProfileManager* profiles = Application::Instance().GetProfileManager();
    GUI::AutoChangeProperty(this).SetString("current_profile", profiles ? profiles->ActiveProfileName() : std::string());
}

int MainMenuWindow::OnInput(const GUI::InputEvent& event) {
    if (guiMainPage::IsEditorShown() || BasicWindow::OnInput(event) == 2) return 2;
    if (!event.IsKey()) return 0;
    m_keys.Process(*this, event);
    return 2;
}

}  // namespace Game::Ui
