#pragma once
// The window "LOAD_GAME": the choice of a saved game for loading. It lists the single-mission or
// the campaign saves, deletes a save after a question and hands the chosen save to the game
// states (evLoadSelectedGame, 7200026, with a copy of its record); a campaign save first makes its
// campaign the running one (its level becomes current when the load succeeds).
#include "Game/gui/interface/windows/MissionSaveLoadBaseWindow.h"
#include "engine/core/Eventable.h"

namespace Game::Ui {

class MissionLoadWindow : public MissionSaveLoadBase<MissionLoadWindow>, public eEventable {
public:
    static constexpr const char* kWindowName = "LOAD_GAME";
    static constexpr const char* kClassName = "Game::Ui::MissionLoadWindow";
    static constexpr int EV_PLAY_STARTED = 7000077;
    static constexpr int EV_LOAD_SELECTED_GAME = 7200026;
    static constexpr int EV_BACK_TO_PREVIOUS_STATE = 7000139;

    // How the window was opened.
    enum OpenMode : int { GDOM_INGAME = 0, GDOM_MENU = 1, GDOM_UNDEFINED = 2 };

    MissionLoadWindow();
    ~MissionLoadWindow() override;

    // Opens the window in that mode over the saves of that kind (0: campaign saves; else single
    // saves, or the campaign saves while a campaign runs) and closes the single-mission menu.
    bool OpenWith(int openMode, int savesKind);
    // Loads the selected save (see the header comment); nothing without a profile or that save.
    void LoadSelected();
    // Loads the save named by "lastCampaignSaveName" or "lastSingleSaveName".
    void LoadLastSave(bool campaign);

    bool IsCampaignSaves() const override;
    int FillGameSaveList(const SaveLoad::SaveLoadManager& saves) override;
    void HandleEvent(const eEvent& event) override;

    int GetOpenMode() const { return m_openMode; }
    int GetSavesKind() const { return m_savesKind; }

    // The window's actions, in their order.
    static void RegisterActions();
    // The actions of the list's rows and of deleting, which both windows share.
    static void RegisterListActions();

protected:
    bool DrawsScreenshot() const override { return !m_listIsEmpty; }

private:
    void LoadSave(const std::string& name, bool campaign);

    int m_openMode = GDOM_UNDEFINED;
    int m_savesKind = 2;
};

// Makes the campaign of a save running: the first campaign of the graph when none runs, with the
// profile's progress laid over the campaigns. The save's level becomes the current mission only
// once the load succeeds (SaveLoad::MakeLevelOfSaveCurrent), as for a load from the console.
void PrepareCampaignOfSave();

}  // namespace Game::Ui
