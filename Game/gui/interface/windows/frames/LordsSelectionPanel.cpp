/*
 * Runs the list of summonable lords from opening to payment. The interface actions at the end find
 * the panel through the existing main window and pass clicks on to it. FillList rebuilds m_lords
 * and the visible rows together, SelectLord remembers the pick by its tag, and
 * OnSummonSelectedLord looks that tag up again, spawns the lord and then charges the kingdom. The
 * hall is held by a soft link that Open sets and Close clears.
 */
#include "Game/gui/interface/windows/frames/LordsSelectionPanel.h"

#include "GUI/StdControls/ControlsListWrap.h"
#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/gui/dynamic/RefreshDynamicControls.h"
#include "Game/gui/guiHelpers/AutoChangeProperty.h"
#include "Game/gui/interface/windows/BasicWindow.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/utils/ListRowFillers.h"
#include "Game/gui/interface/windows/utils/SelectedEntityInfo.h"
#include "Game/gui/interface/windows/utils/lordHelpers.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/net/Multiplayer.h"

namespace Game::Ui {
namespace {

constexpr const char* kLordsPanelSource = "gui/interface/windows/frames/lordsSelectionPanel";

Kingdom* CurrentPlayerKingdom() {
    PlayerManager* players = PlayerManager::Get();
    return players ? players->GetCurrentKingdom() : nullptr;
}

// The result points into the given vector, so it must not be used after FillList has cleared
// m_lords. Null when no lord has the tag.
const LordRecord* FindListedLord(const std::vector<LordRecord>& lords, const std::string& tag) {
    for (const LordRecord& lord : lords)
        if (lord.mission.str() == tag) return &lord;
    return nullptr;
}

// A summon changes the world on this peer only: refused in a multiplayer game.
bool RefusedInMultiplayer() {
    // Writes the error line on each refusal, so it is meant for attempts and not for polling; the
    // periodic check of the button asks Multiplayer directly.
    if (!Multiplayer::Initialized()) return false;
    xConsole::eWriter(xConsole::MODE_ERROR) << "Lords cannot be summoned in a multiplayer game" << xConsole::endl;
    return true;
}

LordsSelectionPanel* MainWindowLordsPanel() {
    MainGameWindow* window = MainGameWindow::Existing();
    return window ? &window->GetLordsPanel() : nullptr;
}

}  // namespace

LordsSelectionPanel::LordsSelectionPanel(BasicWindow* owner) : m_window(owner) {
    m_selectedLord.reserve(32);
    SetVisible(false);
}

void LordsSelectionPanel::SetVisible(bool visible) {
    // Kept up to date even without a window, because Refresh goes by this flag.
    m_open = visible;
    if (!m_window) return;
    GUI::AutoChangeProperty batch(m_window, kPanelName);
    batch.SetBool("visible", visible);
}

void LordsSelectionPanel::Open(xEntity::eEntity* building) {
    if (RefusedInMultiplayer()) return;
    // A null building still opens the panel, but Refresh then leaves the list as it is.
    m_building.Set(building);
    SetVisible(true);
    FillList(false);
}

void LordsSelectionPanel::Close() {
    m_building.Set(nullptr);
    SetVisible(false);
}

void LordsSelectionPanel::Refresh() {
    if (m_open && m_building.Get()) FillList(true);
}

// With keepView the scroll position and the picked row are put back after the rebuild; without it
// the list starts afresh.
void LordsSelectionPanel::FillList(bool keepView) {
    const std::string windowName = m_window ? m_window->GetName() : std::string();
    const ControlsListWrap list(windowName, kListName, !keepView);
    // Read before the rows are written, to find out below whether their number changed.
    const int before = list.GetItemsCount();
    // A copy, since SelectLord overwrites m_selectedLord and the rows are deselected before the
    // pick is restored.
    const std::string selected = m_selectedLord;
    if (keepView) list.SaveScrollerPosition();
    // Selection stays off while the rows are rewritten and comes back once all of them are
    // deselected.
    list.DisableSelection();
    m_lords.clear();
    CollectSummonableLords(m_lords);
    for (int i = 0; i < static_cast<int>(m_lords.size()); ++i) FillLordRow(list, i, m_lords[static_cast<size_t>(i)]);
    list.SetItemsCount(static_cast<int>(m_lords.size()));
    // Going from 2 rows to 3 sorts the list; 3 rows replaced by 3 keep their places.
    if (static_cast<int>(m_lords.size()) != before) list.SortItems(true);
    list.DeselectAllItems(false);
    list.EnableSelection();
    // No row is selected at this point, so the button goes off; SelectLord switches it on again.
    if (m_window) m_window->SetChildActive(kSummonButton, false);
    if (keepView) {
        list.LoadScrollerPosition();
        if (!selected.empty()) list.SelectItemByName(selected);
    }
}

void LordsSelectionPanel::SelectLord(const std::string& tag) {
    m_selectedLord = tag;
    const LordRecord* lord = FindListedLord(m_lords, tag);
    // The tag is stored even when this turns the button off for an unlisted or too expensive lord.
    if (m_window) m_window->SetChildActive(kSummonButton, !tag.empty() && lord && CanAffordLord(*lord));
}

bool LordsSelectionPanel::CanSummon(xEntity::eEntity* building, bool needAffordable) {
    if (!SelectedEntityInfo::IsOwnBuildingReady(building, true, false)) return false;
    const Kingdom* kingdom = CurrentPlayerKingdom();
    // With 3 lords already in the mission the answer is false; with 2 there is room for one more.
    if (!kingdom || CountKingdomLords(kingdom->GetDescriptor()) >= kMaxLordsInMission) return false;
    // This question can change the interface: an empty m_lords is filled first, rows included,
    // even while the panel is closed. A list that has entries is used as it stands.
    if (m_lords.empty()) FillList(false);
    if (!needAffordable) return !m_lords.empty();
    for (const LordRecord& lord : m_lords)
        if (CanAffordLord(lord)) return true;
    return false;
}

void LordsSelectionPanel::OnSummonSelectedLord() {
    if (RefusedInMultiplayer()) return;
    // Checked again at the click, since the hall, the lord count or the money may have changed
    // after the button became active.
    if (!CanSummon(m_building.Get(), true)) {
        xDebug::Warning(0, kLordsPanelSource, __LINE__, "attampt to summon lord when it is impossible!");
        return;
    }
    Kingdom* kingdom = CurrentPlayerKingdom();
    if (!kingdom || !m_building.Get() || m_selectedLord.empty()) return;
    const LordRecord* listed = FindListedLord(m_lords, m_selectedLord);
    if (!listed) return;
    // A copy, because listed points into m_lords, which a refill would clear.
    const LordRecord lord = *listed;
    // Forgotten before the remaining checks, so a summon that fails from here on needs a new pick.
    m_selectedLord.clear();
    // CanSummon has shown that some lord is affordable, not that this one is: with 300 gold and
    // prices of 200 and 500, picking the second stops here.
    if (!CanAffordLord(lord)) return;
    // The price is taken only for a lord who stands in the mission.
    if (!SpawnLordAtDoor(lord, m_building.Get())) return;
    kingdom->AddTreasure(TreasureKeeper::MONEY, -GetLordPrice(lord));
    // Judged by the list from before the summon, which still holds the spawned lord. That is why
    // emptiness is tested again after the refill. If the kingdom now has 3 lords, the panel
    // closes.
    if (CanSummon(m_building.Get(), true)) {
        FillList(false);
        if (m_lords.empty()) Close();
    } else {
        Close();
    }
    RefreshDynamicControls(false, true);
}

void LordsPanelClose::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) {
    if (LordsSelectionPanel* panel = MainWindowLordsPanel()) panel->Close();
}

void HallOfLordsOpenLordListAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*,
                                                  const GUI::InputEvent*) {
    MainGameWindow* window = MainGameWindow::Existing();
    if (window) window->GetLordsPanel().Open(window->GetSelection().GetLinkedEntity());
}

void CheckHallOfLordsOpenLordListAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component,
                                                       const GUI::InputEvent*) {
    if (!component) return;
    if (Multiplayer::Initialized()) {
        // Returns without touching "active", as a hidden control needs no answer from CanSummon.
        component->SetPropertyValue("visible", GUI::PropertyValue(false));
        return;
    }
    MainGameWindow* window = MainGameWindow::Existing();
    // Asked without the price condition, so the list can be opened to look at lords the kingdom
    // cannot pay yet.
    const bool active = window && window->GetLordsPanel().CanSummon(window->GetSelection().GetLinkedEntity(), false);
    component->SetPropertyValue("active", GUI::PropertyValue(active));
    // Set each time, to bring back a control hidden during a multiplayer game.
    component->SetPropertyValue("visible", GUI::PropertyValue(true));
}

void SummonSelectedLord::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) {
    if (LordsSelectionPanel* panel = MainWindowLordsPanel()) panel->OnSummonSelectedLord();
}

void LordsListSelectItem::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component,
                                        const GUI::InputEvent*) {
    LordsSelectionPanel* panel = MainWindowLordsPanel();
    // The item's "tag" has to equal the lord's mission text, which is what SelectLord compares.
    if (panel && component) panel->SelectLord(component->GetPropertyValue<std::string>("tag"));
}

void RegisterLordsSelectionActions() {
    // The objects are handed to the manager as raw pointers, and nothing here keeps or deletes
    // them.
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    actions.RegisterAction(new LordsPanelClose);
    actions.RegisterAction(new HallOfLordsOpenLordListAction);
    actions.RegisterAction(new CheckHallOfLordsOpenLordListAction);
    actions.RegisterAction(new SummonSelectedLord);
    actions.RegisterAction(new LordsListSelectItem);
}

}  // namespace Game::Ui
