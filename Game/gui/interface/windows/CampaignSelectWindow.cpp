/*
 * Lists the campaigns and starts the mission choice for the one picked. Show fills the list
 * control and m_listed side by side, so row i of the control belongs to name i, and
 * ConfirmSelection turns the selected row back into a campaign through that index. Any change to
 * the filling must keep both in the same order.
 */
#include "Game/gui/interface/windows/CampaignSelectWindow.h"

#include <memory>

#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/Windows/SystemMessage.h"
#include "Game/Campaigns/AssertText.h"
#include "Game/Campaigns/CampaignsManager.h"
#include "Game/GameStates/StateEvent.h"
#include "Game/engine_control/Application.h"
#include "Game/gui/guiHelpers/AutoChangeProperty.h"
#include "engine/scene/SceneEvents.h"

namespace Game::Ui {

namespace {

class OpenCampaignStrategicMapAction : public GUI::Action {
public:
    OpenCampaignStrategicMapAction() : Action(true) { m_name = "OpenCampaignStrategicMapAction"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override {
        if (CampaignSelectWindow* window = CampaignSelectWindow::Instance()) window->ConfirmSelection();
    }
};

// The load dialog's state is asked twice, each time with the campaign flag 1.
class OpenCampaignLoadDlgAction : public GUI::Action {
public:
    OpenCampaignLoadDlgAction() : Action(true) { m_name = "OpenCampaignLoadDlgAction"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override {
        for (int i = 0; i < 2; ++i) GameStates::evLoadCampaignDlg.Send(std::make_unique<xScene::eIntEventData>(1));
    }
};

}  // namespace

void CampaignSelectWindow::RegisterActions() {
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    actions.RegisterAction(new OpenCampaignStrategicMapAction);
    actions.RegisterAction(new OpenCampaignLoadDlgAction);
}

bool CampaignSelectWindow::Show(CampaignsManager& campaigns) {
    // Showing the window drops the current campaign at once, even if the player then confirms
    // nothing.
    campaigns.data.currentCampaign = Campaigns::CampaignGraphStruct::noCampaignsSelected;
    const int count = campaigns.CampaignCount();
    // More than the window lists is a programming error; past the check the list stops at its size.
    CAMPAIGN_ASSERT_TEXT(count <= m_listed.MaxSize(), "elems <= static_size");

    // The control is emptied together with m_listed; clearing just one would shift rows against
    // names.
    const ControlsListWrap list = GetList(*this, kList, true);
    m_listed.Clear();
    // Mouse movement and selection stay off while rows are added and are turned on again once the
    // list is complete.
    list.DisableItemsMouseMove();
    list.DisableSelection();
    // Bounded by both counts: with 12 campaigns and room for 10, rows 0 to 9 are filled.
    for (int i = 0; i < count && i < m_listed.MaxSize(); ++i) {
        const Campaigns::Campaign& campaign = campaigns.CampaignAt(i);
        const std::string name(campaign.Name());
        const std::string key(campaign.Text(campaign.locNameKey));
        list.AddItem(false);
        GUI::AutoChangeProperty(list, i).SetString("tag", name).SetString("text", key).SetString("mission_name", key);
        m_listed.Add(name);
    }
    list.EnableSelection();
    // No item carries the empty name: the list keeps no selection.
    if (m_listed.Size() > 0) list.SelectItemByName("");
    list.EnableItemsMouseMove();
    return Open(2, 0);
}

void CampaignSelectWindow::ConfirmSelection() {
    const ControlsListWrap list = GetList(*this, kList, false);
    if (!list.HasSelectedItems()) {
        GUI::ShowSystemMessage("Campaign not selected!", "Error!", nullptr);
        return;
    }
    int selected = -1;
    const int count = list.GetItemsCount();
    // Stops at the first selected row, so with rows 2 and 4 selected, 2 is taken.
    for (int i = 0; i < count && selected < 0; ++i)
        if (list.IsItemSelected(i)) selected = i;
    // Guards the array access in case the control has more rows than m_listed has names.
    if (selected < 0 || selected >= m_listed.Size()) return;

    CampaignsManager* campaigns = Application::Instance().GetCampaignsManager();
    if (!campaigns) return;
    const std::string& name = m_listed[selected];
    // A campaign that is already current is not selected again. The selection comes before the
    // event, so the mission choice starts with the right campaign.
    if (campaigns->GetCampaign(name) != campaigns->GetCurrentCampaign()) campaigns->SelectCampaign(name);
    GameStates::evSelectCampaignMission.Send();
    Open(2, 0);
}

}  // namespace Game::Ui
