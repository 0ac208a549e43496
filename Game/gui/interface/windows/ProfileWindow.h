#pragma once
// The window "PROFILES": the player profiles in the list "LIST_profiles", a new name typed into
// "new_profiles_name", and the buttons "but_ok" (use the chosen profile), "but_create",
// "but_delete" (after a confirmation) and "but_cancel". The profiles themselves are the profile
// manager's; the window calls its operations and, when done, saves the list and sends the event
// that leads on: 7000112 (on to a new campaign) or 7000107 (back to the main menu).
#include <string>

#include "GUI/SystemLevel/Actions/Action.h"
#include "Game/gui/guiHelpers/ButtonHotKey.h"
#include "Game/gui/interface/windows/BasicWindow.h"

namespace Game {
class ProfileManager;
}

namespace Game::Ui {

class ProfileWindow : public BaseWindow<ProfileWindow> {
public:
    static constexpr const char* kWindowName = "PROFILES";
    static constexpr const char* kClassName = "Game::Ui::ProfileWindow";
    static constexpr int EV_CAMPAIGN_NEW = 7000112;
    static constexpr int EV_BACK_TO_MAIN_MENU = 7000107;
    static constexpr const char* kList = "LIST_profiles";
    static constexpr const char* kNameEdit = "new_profiles_name";

    ProfileWindow();

    // Opens the window; forNewCampaign: on the way into a new campaign.
    bool OpenProfiles(int forNewCampaign);
    void FillProfiles();
    void OnProfileSelected(const std::string& name);
    void ConfirmDeleteProfile();
    void CreateProfile();
    void ApplyProfile();
    void FinishProfiles();

    int OnInput(const GUI::InputEvent& event) override;

    const std::string& SelectedProfileName() const { return m_selectedProfileName; }
    // The delete confirmation's OK: the chosen profile goes.
    void DeleteSelectedProfile();

    // The window's actions, in their order.
    static void RegisterActions();

private:
    // Not empty and carried by no slot.
    bool IsFreeName(const std::string& name) const;
    void SetFocus(const char* control);

    int m_forNewCampaign = 0;
    std::string m_selectedProfileName;
    std::string m_newProfileName;
    // The window's own shortcuts, in the order they are offered a key.
    ButtonHotKey m_createKey;
    ButtonHotKey m_deleteKey;
    ButtonHotKey m_cancelKey;
    ButtonHotKey m_okKey;
};

}  // namespace Game::Ui
