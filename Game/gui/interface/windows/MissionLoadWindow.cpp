/*
 * Turns a choice in the load window into a load event for the game. Opening stores the mode and
 * the kind of saves, then the base class fills the list and asks this class, through a virtual
 * call, which kind to show. The load action passes the selected name to LoadSave, which looks up
 * the record, prepares a campaign if needed, sends EV_LOAD_SELECTED_GAME and closes the window.
 * The row and delete actions go to the current save or load window instead, so one set of them
 * serves both.
 */
#include "Game/gui/interface/windows/MissionLoadWindow.h"

#include "GUI/SystemLevel/Actions/Action.h"
#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "Game/Campaigns/CampaignsManager.h"
#include "Game/GameStates/SaveLoadInfoEventData.h"
#include "Game/SaveLoad/LastSaveNames.h"
#include "Game/SaveLoad/SaveLoadManager.h"
#include "Game/engine_control/Application.h"
#include "Game/gui/interface/windows/SingleMissionMenuWinow.h"
#include "Game/user/CampaignStatistics.h"
#include "Game/user/ProfileManager.h"
#include "engine/core/Event.h"

namespace Game::Ui {

namespace {

// An action that runs one function.
template <void (*RUN)(GUI::BaseComponent*)>
class SaveLoadAction : public GUI::Action {
public:
    // RUN is a template argument, so each function makes its own action class and no pointer is
    // stored; the name is the only state set here.
    explicit SaveLoadAction(const char* name) : Action(true) { m_name = name; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component,
                       const GUI::InputEvent*) override {
        RUN(component);
    }
};

void LoadWindowBack(GUI::BaseComponent*) {
    if (MissionLoadWindow* window = MissionLoadWindow::Instance()) window->Close();
    eEvent(MissionLoadWindow::EV_BACK_TO_PREVIOUS_STATE).Send();
}

void LoadWindowLoadSelected(GUI::BaseComponent*) {
    if (MissionLoadWindow* window = MissionLoadWindow::Instance()) window->LoadSelected();
}

void SaveLoadRowSelected(GUI::BaseComponent* row) {
    MissionSaveLoadBaseWindow* window = MissionSaveLoadBaseWindow::Current();
    // The save's name travels in the row's "tag", which the list filling writes; without a row an
    // empty name is passed on.
    if (window) window->OnSaveSelected(row ? row->GetPropertyValue<std::string>("tag") : std::string());
}

// Only asks: the deletion itself is SaveLoadDeleteSelected, which runs when the question is
// answered with OK.
void SaveLoadAskDelete(GUI::BaseComponent*) {
    if (MissionSaveLoadBaseWindow* window = MissionSaveLoadBaseWindow::Current()) window->ConfirmDeleteSelected();
}

void SaveLoadDeleteSelected(GUI::BaseComponent*) {
    if (MissionSaveLoadBaseWindow* window = MissionSaveLoadBaseWindow::Current()) window->DeleteSelectedSave();
}

}  // namespace

void MissionLoadWindow::RegisterActions() {
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    actions.RegisterAction(new SaveLoadAction<&LoadWindowBack>("MissionLoadBackAction"));
    actions.RegisterAction(new SaveLoadAction<&LoadWindowLoadSelected>("LoadDlgLoadSelectedGameAction"));
}

void MissionLoadWindow::RegisterListActions() {
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    actions.RegisterAction(new SaveLoadAction<&SaveLoadRowSelected>("LoadDlgItemSelectedAction"));
    actions.RegisterAction(new SaveLoadAction<&SaveLoadAskDelete>("LoadDlgDeleteSelectedGameAction"));
    actions.RegisterAction(new SaveLoadAction<&SaveLoadDeleteSelected>("OnLoadDlgDeleteSelectedGameAction"));
}

MissionLoadWindow::MissionLoadWindow()
    : MissionSaveLoadBase(kWindowName, "list_load", "pss_bg9", "but_load", KEY_L) {
    // Paired with the call in the destructor, so the subscription lasts exactly as long as the
    // window object.
    SetHandler(EV_PLAY_STARTED, true);
}

MissionLoadWindow::~MissionLoadWindow() { SetHandler(EV_PLAY_STARTED, false); }

bool MissionLoadWindow::OpenWith(int openMode, int savesKind) {
    // Both values must be set before Show, because Show fills the list and IsCampaignSaves reads
    // m_savesKind during that.
    m_openMode = openMode;
    m_savesKind = savesKind;
    const bool opened = Show();
    if (SingleMissionMenuWinow* menu = SingleMissionMenuWinow::Existing(); menu && menu->IsOpened()) menu->Close();
    return opened;
}

bool MissionLoadWindow::IsCampaignSaves() const {
    return m_savesKind == 0 || MissionSaveLoadBaseWindow::IsCampaignSaves();
}

int MissionLoadWindow::FillGameSaveList(const SaveLoad::SaveLoadManager& saves) {
    const int rows = MissionSaveLoadBaseWindow::FillGameSaveList(saves);
    BeginChangeProperties();
    // The rows are counted after filtering by kind, so both buttons are inactive even if the
    // profile has saves, but only of the other kind.
    SetChildActive("but_load", rows > 0);
    SetChildActive("but_delete", rows > 0);
    EndChangeProperties();
    return rows;
}

void MissionLoadWindow::HandleEvent(const eEvent& event) {
    if (event.Id() == EV_PLAY_STARTED && m_openMode == GDOM_INGAME) Close();
}

void MissionLoadWindow::LoadSelected() {
    // From here on HandleEvent no longer closes the window when play starts; LoadSave closes it
    // itself after sending the event.
    m_openMode = GDOM_UNDEFINED;
    LoadSave(m_selectedSaveName, m_savesKind == 0);
}

void MissionLoadWindow::LoadLastSave(bool campaign) {
    const std::string name = campaign ? SaveLoad::LastCampaignSaveName().Get() : SaveLoad::LastSingleSaveName().Get();
    LoadSave(name, campaign);
}

void MissionLoadWindow::LoadSave(const std::string& name, bool campaign) {
    SaveLoad::SaveLoadManager* saves = ActiveProfileSaves();
    if (!saves) return;
    const auto found = saves->FindByName(name, campaign);
    if (found == saves->end()) return;
    // The record is copied out of the manager first, so the steps below do not depend on an
    // iterator into its container.
    const SaveLoad::SaveLoadInfo copy = *found;
    if (campaign) PrepareCampaignOfSave();
    eEvent(EV_LOAD_SELECTED_GAME, new SaveLoadInfoEventData(&copy)).Send();
    Close();
}

void PrepareCampaignOfSave() {
    CampaignsManager* campaigns = Application::Instance().GetCampaignsManager();
    // A campaign that already runs is kept; selecting the first one is only for a load made while
    // none runs.
    if (!campaigns || campaigns->GetCurrentCampaign()) return;
    ProfileManager* profiles = Application::Instance().GetProfileManager();
    // The progress is laid over the campaigns before one is selected, so the selection already
    // finds it in place.
    if (profiles && profiles->HasActiveProfile()) campaigns->ApplyStatistics(profiles->GetProfile().Statistics());
    if (campaigns->CampaignCount() > 0) campaigns->SelectCampaign(campaigns->CampaignAt(0).Name());
}

}  // namespace Game::Ui
