#pragma once
// The window "SAVE_GAME": saves the running game under a typed name. It lists the saves of the
// kind a save made now has, proposes "<level> (<month>/<day> <hour>:<minute>)", asks before it
// replaces a save of the same name, and shows the screenshot of the selected save or of the game
// (the temporary "tmp_sshot.dds" in the profile's folder). The typed name is only a name: the save
// goes to its own numbered folder.
#include "Game/gui/interface/windows/MissionSaveLoadBaseWindow.h"

namespace Game::Ui {

class MissionSaveWindow : public MissionSaveLoadBase<MissionSaveWindow> {
public:
    static constexpr const char* kWindowName = "SAVE_GAME";
    static constexpr const char* kClassName = "Game::Ui::MissionSaveWindow";
    static constexpr const char* kNameEdit = "new_save_name";

    MissionSaveWindow();

    // Saves now when no save of the name exists, else asks first ("OnSaveDlgSaveGameAction").
    void SaveWithCheck();
    // Closes this window and the in-game menu and saves under the typed name.
    void SaveNow();
    // The name typed in the edit box.
    std::string NewSaveName() const;

    int FillGameSaveList(const SaveLoad::SaveLoadManager& saves) override;
    void OnSaveSelected(const std::string& name) override;
    void ClearSelection() override;
    void OnAfterUpdate(float seconds) override;

    // The name proposed for a save made now.
    static std::string ProposedSaveName();
    // The window's actions, in their order.
    static void RegisterActions();

private:
    void SetNewSaveName(const std::string& name);
    // "tmp_sshot.dds" in the profile's folder; empty without a profile.
    static std::string TemporaryScreenshot();
};

}  // namespace Game::Ui
