/*
 * Builds, opens, closes and tears down the in-game display, and lets production code and cut
 * scenes reach it through two small adapters. The constructor makes the panels, registers the
 * adapters' finders, then subscribes to the events and to interface messages; the destructor
 * undoes the subscriptions. Between those, each mission runs OpenInGame and later CloseInGame on
 * the same window, so whatever the panels, the selection and the delayed events still hold has to
 * be cleared at both ends. File-level flags for typing and activity sit beside the window and can
 * be read or set while none exists.
 */
#include "Game/gui/interface/windows/MainGameWindow.h"

#include "GUI/SystemLevel/Messages/MessageSending.h"
#include "Game/CSS/CutSceneInterface.h"
#include "Game/EntityTrading/Management/ProductionView.h"
#include "Game/gui/interface/ui_controls/BuildingControl.h"
#include "Game/EntitySelect/SelectionType.h"
#include "Game/Utility/SelectionQueries.h"

#include <algorithm>

#include "GUI/StdControls/Edit.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Windows/LogicWindowManager.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"
#include "Game/SceneExtenders/InfrequentQuantManager.h"
#include "Game/gui/InitGUI.h"
#include "Game/gui/MinimapPanel.h"
#include "Game/gui/dynamic/ControlGroupManager.h"
#include "Game/gui/guiMainPage.h"
#include "Game/gui/interface/windows/IngameMenuWindow.h"
#include "Game/gui/interface/windows/MainGameWindowKeys.h"
#include "Game/gui/interface/windows/MouseLocks.h"
#include "Game/gui/interface/windows/ProductionPanel.h"
#include "Game/gui/interface/windows/QuestlogWindow.h"
#include "Game/gui/interface/windows/StdMessagesQueue.h"
#include "Game/gui/interface/windows/frames/EntityCardPanel.h"
#include "Game/gui/interface/windows/frames/EntityInfoPanel.h"
#include "Game/gui/interface/windows/frames/EntityListPanel.h"
#include "Game/gui/interface/windows/frames/EventLogPanel.h"
#include "Game/gui/interface/windows/frames/GraveyardPanel.h"
#include "Game/gui/interface/windows/frames/HintPanel.h"
#include "Game/gui/interface/windows/frames/IngameChatPanel.h"
#include "Game/gui/interface/windows/frames/LordsSelectionPanel.h"
#include "Game/gui/interface/windows/frames/MagicPanel.h"
#include "Game/gui/interface/windows/frames/PartyManagerPanel.h"
#include "Game/gui/interface/windows/frames/PartyPanel.h"
#include "Game/gui/interface/windows/minimap/Minimap.h"
#include "Game/gui/interface/windows/multiplayer/WaitingPlayersWindow.h"
#include "StdLibrary/Std/StringCase.h"
#include "engine/net/Multiplayer.h"
#include "engine/scene/QuantControl.h"

namespace Game::Ui {

namespace {

// The events the window hears, in the order it subscribes to them.
constexpr int MAIN_WINDOW_EVENTS[] = {
    7000463, 7000098, 7000178, 7000077, 7000079, 7000172, 7000155, 7000271, 7000268, 7000272, 7000348,
    7000349, 7000351, 7000352, 7000346, 7000344, 7000356, 7000357, 13083,   7000314, 7000317, 7000313,
    13031,   7000439, 7000183, 7200063, 7200064, 20021,   7000389, 7000392, 7000393, 13058,   7000281,
    7000282, 7200041, 7000084, 7000085, 7000283, 7000284, 7100080, 7000074, 12050,   18};

// The component under which the menu groups are placed when the window opens.
constexpr const char* kMainWindowMenuParent = "place_but_action";
constexpr const char* kMainWindowChatInput = "new_message_text";

// These flags belong to the program, not to a window object: they keep their values when the
// window is destroyed and made again, and opening or closing does not reset them here.
bool g_chatFocused = false;
bool g_textInput = false;
bool g_active = true;

// May answer null, so callers test the result before they subscribe or unsubscribe.
InfrequentQuantManager* MainWindowUpdateManager() { return InfrequentQuantManager::Instance(); }

// What the production commands show on this window: the rows of its production panel, the
// placeholders of its building control and its upgrade button.
class MainWindowProductionView final : public Trading::ProductionView {
public:
    // The adapter has no state, so one static object serves every call. Null stands for "no window
    // yet"; the other methods rely on that test, because Panel() dereferences the window without
    // one. Callers should therefore ask again for each use rather than keep the pointer.
    static Trading::ProductionView* Find() {
        static MainWindowProductionView view;
        return GUI::LogicWindowRegistrator<MainGameWindow>::GetIfCreated() ? &view : nullptr;
    }

    void AddPendingRow(int sellerId, const std::string& uid, const std::string& image, const std::string& name, float price,
                       int type) override {
        Panel().AddPendingRow(sellerId, uid, image, name, price, type);
    }
    const ProductionQueueItem* FindPendingRow(int sellerId, const std::string& uid) const override {
        return Panel().FindPendingRow(sellerId, uid);
    }
    void RemovePendingRow(int sellerId, const std::string& uid, bool executed) override { Panel().RemovePendingRow(sellerId, uid, executed); }
    void ShowRequestAgain(int sellerId, const std::string& uid) override { Panel().ShowRequestAgain(sellerId, uid); }
    int GetShownBuildingId() const override { return Panel().GetShownBuildingId(); }
    void RefreshShownProduction() override { Panel().Refresh(); }
    void PopOldestBuildingPlaceholder() override {
        if (BuildingControl* control = BuildingControl::Find()) control->PopOldestPlaceholder();
    }
    // ChangeProperty takes only a property name and a value, so the call has to stand between this
    // window's BeginChangeProperties and EndChangeProperties.
    void DisableUpgradeButton() override {
        if (MainGameWindow* window = MainGameWindow::Current()) {
            window->BeginChangeProperties();
            GUI::ChangeProperty("but_build_upgrade_active", false);
            window->EndChangeProperties();
        }
    }

private:
    static ProductionPanel& Panel() { return GUI::LogicWindowRegistrator<MainGameWindow>::GetIfCreated()->GetProductionPanel(); }
};

// What a cut scene asks of this window: its speed switcher and its building control.
class MainWindowCutSceneInterface final : public CSS::CutSceneInterface {
public:
    // Follows the same pattern as the production view: null without a window, and the methods
    // below dereference Existing() untested because of it.
    static CSS::CutSceneInterface* Find() {
        static MainWindowCutSceneInterface ui;
        return MainGameWindow::Existing() ? &ui : nullptr;
    }

    void SetGameSpeed(float speed) override { MainGameWindow::Existing()->GetSpeedSwitcher().SetSpeed(speed); }
    void RestoreGameSpeed() override { MainGameWindow::Existing()->GetSpeedSwitcher().RestoreSpeed(); }
    std::string PlacementMenuItem() const override { return MainGameWindow::Existing()->GetBuildingControl().GetMenuItemName(); }
    // Takes up a placement again with the name that PlacementMenuItem gave out earlier. The order
    // matters: the name is set after Deactivate, so nothing that call does to the control can
    // overwrite it, and before BeginPlacement, so it is in place when the placement starts.
    void ResumePlacement(const std::string& menuItem, const xEntity::xRaw::eId& building, const TreasureKeeper& price) override {
        BuildingControl& control = MainGameWindow::Existing()->GetBuildingControl();
        control.Deactivate(true);
        control.SetMenuItemName(menuItem);
        control.BeginPlacement(building, price);
    }
};

}  // namespace

MainGameWindow::MainGameWindow() : BaseWindow(kWindowName), GamePauser(kWindowName) {
    // The callback captures nothing and looks the window up on each call, so a selection reported
    // while there is no window is ignored. The integer "extra" becomes the play-sound flag: 0 is
    // silent, any other value plays it.
    SetSelectionWindowFollower([](xEntity::eEntity* entity, int focusMode, int extra) {
        if (MainGameWindow* window = Existing()) window->SelectDescriptor(EntitySelect::MakeItem(entity), focusMode, extra != 0);
    });
    // Functions are handed over here rather than objects, so whether the window exists is decided
    // at each use and not at registration.
    Trading::ProductionView::SetFinder(&MainWindowProductionView::Find);
    CSS::CutSceneInterface::SetFinder(&MainWindowCutSceneInterface::Find);
    Minimap::Instance();
    MouseLocks::Instance().Reset();
    m_speedSwitcher = std::make_unique<GameSpeedSwitcher>();
    m_entityInfoPanel = std::make_unique<EntityInfoPanel>(this);
    m_productionPanel = std::make_unique<ProductionPanel>(this);
    m_hintPanel = std::make_unique<HintPanel>(this);
    m_entityListPanel = std::make_unique<EntityListPanel>(this);
    m_partyPanel = std::make_unique<PartyPanel>(this);
    m_entityCardPanel = std::make_unique<EntityCardPanel>(this);
    m_graveyardPanel = std::make_unique<GraveyardPanel>(this);
    m_eventLogPanel = std::make_unique<EventLogPanel>(this);
    m_lordsPanel = std::make_unique<LordsSelectionPanel>(this);
    m_chatPanel = std::make_unique<IngameChatPanel>(this);
    m_waitingWindow = std::make_unique<WaitingPlayersWindow>(this);
    m_magicPanel = std::make_unique<MagicPanel>(this);
    SetupGameHintPanel(*m_hintPanel);
    // Subscribing comes after all panels are made, so an event handled from here on finds them.
    // The destructor walks the same table; an event added to it is thus both subscribed and
    // unsubscribed without further changes.
    for (int id : MAIN_WINDOW_EVENTS) SetHandler(id, true);
    types = {MT_MOUSELCLICK, MT_MOUSELDBLCLICK, MT_BUTTON_SET_CHECKED};
    GUI::Application::Instance().AddInputMessagesSpy(this, false);
}

// Deselect runs first, while the panels it may have to update still exist; only then are they
// destroyed one by one. During this stretch m_closing is true, which other code can read through
// IsClosing() to tell teardown from an ordinary deselection.
MainGameWindow::~MainGameWindow() {
    m_closing = true;
    m_delayedEvents.Clear();
    Deselect();
    GUI::Dynamic::ControlGroupManager::Instance().CloseAll();
    m_entityInfoPanel.reset();
    m_productionPanel.reset();
    m_hintPanel.reset();
    m_entityListPanel.reset();
    m_partyPanel.reset();
    m_entityCardPanel.reset();
    m_graveyardPanel.reset();
    m_eventLogPanel.reset();
    m_lordsPanel.reset();
    m_chatPanel.reset();
    m_waitingWindow.reset();
    m_speedSwitcher.reset();
    m_selection.Clear();
    m_areaMarker.Release();
    m_unitMarker.Release();
    m_closing = false;
    if (InfrequentQuantManager* manager = MainWindowUpdateManager()) manager->Unsubscribe(this);
    for (int id : MAIN_WINDOW_EVENTS) SetHandler(id, false);
    GUI::Application::Instance().RemoveInputMessagesSpy(this);
}

// Returns false before touching panels, selection or update subscription when the window cannot be
// opened; by then the in-game menu has already been closed.
bool MainGameWindow::OpenInGame() {
    if (IngameMenuWindow* menu = IngameMenuWindow::Existing(); menu && menu->IsOpened()) menu->Close();
    if (!Open(2, 0)) return false;
    UpdateInfoPanelSides();
    m_delayedEvents.Clear();
    GUI::Dynamic::ControlGroupManager& groups = GUI::Dynamic::ControlGroupManager::Instance();
    groups.ShowAllUncreated(kWindowName, kMainWindowMenuParent);
    groups.CloseAll();
    // The subscription lasts only while a mission is shown: CloseInGame ends it, and the
    // destructor does so again for a window destroyed while open.
    if (InfrequentQuantManager* manager = MainWindowUpdateManager()) manager->Subscribe(this, UPDATE_PERIOD, true);
    // With no valid root component the minimap simply gets no draw callback. The lambda turns the
    // minimap's bool into the 1 or 0 the panel expects.
    if (GUI::BaseComponent* root = IsValid() ? GetRootComponent() : nullptr)
        GUI::MinimapPanel::SetDrawCallback(root->FindChild(Minimap::kPanelName, true),
                                           [](float step) { return Minimap::Instance().DrawCallback(step) ? 1 : 0; });
    m_firstUpdatePending = true;
    m_selection.Clear();
    ResetPanels();
    groups.CloseAll();
    // The spy stays registered from constructor to destructor; this flag is what switches it on
    // for a mission, and CloseInGame switches it off.
    InputMessagesSpy::active = true;
    StdMessagesQueue::Instance().HideAdvisorIfIdle();
    return true;
}

// The panels live as long as the window, not the mission, so each opening has to remove what the
// last mission left in them. The event log is the one panel that is shown here instead of put
// away.
void MainGameWindow::ResetPanels() {
    m_entityInfoPanel->HideNow();
    m_entityInfoPanel->Clear();
    m_partyPanel->Hide();
    m_entityCardPanel->Close();
    m_graveyardPanel->Reset();
    m_productionPanel->ReleaseBuilding();
    m_eventLogPanel->Show();
}

// Controls and selection are dropped while the window is still open, and the periodic update is
// stopped before Close, so no update is delivered to a closed window.
void MainGameWindow::CloseInGame() {
    m_delayedEvents.Clear();
    m_controls.CancelAll();
    Deselect();
    InputMessagesSpy::active = false;
    m_hintPanel->SetActive(false);
    if (InfrequentQuantManager* manager = MainWindowUpdateManager()) manager->Unsubscribe(this);
    Close();
}

void MainGameWindow::OnOpen() {
    GUI::BaseComponent* root = IsValid() ? GetRootComponent() : nullptr;
    GUI::BaseComponent* input = root ? root->FindChild(kMainWindowChatInput, true) : nullptr;
    if (GUI::VisualWindow* visual = GetVisualWindow()) visual->SetFocusedComponent(input ? input->AsVisual() : nullptr);
    // The cast also yields null when the input was not found, so a layout without the chat input
    // skips this block.
    if (auto* edit = dynamic_cast<GUI::Edit*>(input)) {
        // Escape reaches the window from the chat's input in each of its three forms.
        for (uint32_t flags : {GUI::InputEvent::PRESS, GUI::InputEvent::RELEASE, GUI::InputEvent::DOUBLE}) {
            const GUI::InputEvent escape{1, flags, 0, 0, 0, GUI::InputEvent::KEYBOARD};
            // This runs at every opening, so a key already listed is not added again: the first
            // opening adds up to three entries, and a second one on the same edit adds none.
            const bool listed = std::any_of(edit->ignoredHotKeys.begin(), edit->ignoredHotKeys.end(),
                                            [&](const GUI::HotKey& key) { return key.MatchesWithModifiers(escape); });
            if (!listed) edit->ignoredHotKeys.emplace_back(escape);
        }
    }
    // A multiplayer game is never paused from here, so both the pause panel and the big pause
    // button are hidden. In a single game only the button is set, and the panel keeps following
    // Pause() and Resume().
    const bool multiplayer = Multiplayer::Initialized();
    if (multiplayer) SetPausePanelVisible(false);
    SetChildVisible("BUT_pause_big", !multiplayer);
    m_hintPanel->SetActive(true);
    m_entityListPanel->ShowMode(0);
    m_chatPanel->Reset();
    m_waitingWindow->Hide();
    BasicWindow::OnOpen();
}

void MainGameWindow::OnClose() {
    m_entityListPanel->Hide();
    m_entityListPanel->HideInstantly();
    m_entityCardPanel->Close();
    m_graveyardPanel->Reset();
    m_eventLogPanel->HideAndClear();
    StdMessagesQueue::Instance().Flush();
    m_hintPanel->SetActive(false);
    PartyManagerPanel::Instance().Close();
    m_chatPanel->Reset();
    // The quest log is a window of its own and would otherwise stay open after this one has gone.
    if (QuestlogWindow* questLog = QuestlogWindow::Existing(); questLog && questLog->IsOpened()) questLog->Close();
    if (m_waitingWindow->IsShown()) m_waitingWindow->Hide();
}

// Deactivating on both changes keeps an interaction begun under one top window from carrying on
// under another.
void MainGameWindow::OnBecomeTop() { m_controls.DeactivateAll(); }
void MainGameWindow::OnLoseTop() { m_controls.DeactivateAll(); }

void MainGameWindow::Pause() {
    GamePauser::Pause();
    const xScene::eQuantControl* control = xScene::eQuantControl::Get();
    SetPausePanelVisible(control && control->Paused());
}

// The panel follows the quant control's state, not the call: if the scene is still paused after
// this window's own resume, the panel stays visible. A missing control counts as not paused.
void MainGameWindow::Resume() {
    GamePauser::Resume();
    const xScene::eQuantControl* control = xScene::eQuantControl::Get();
    SetPausePanelVisible(control && control->Paused());
}

// The null test matters when nothing is selected: without it, a null entity would equal the empty
// selection and count as selected.
bool MainGameWindow::IsSelected(const xEntity::eEntity* entity) const {
    return entity && m_selection.GetEntity() == entity;
}

// Any one of three sources is enough. The two flags work without a window, and the chat panel is
// tested as well because it is null during parts of construction and destruction.
bool MainGameWindow::IsTypingText() {
    const MainGameWindow* window = Existing();
    return g_chatFocused || g_textInput || (window && window->m_chatPanel && window->m_chatPanel->IsTyping());
}
void MainGameWindow::SetChatInputFocused(bool focused) { g_chatFocused = focused; }
void MainGameWindow::SetTextInputActive(bool active) { g_textInput = active; }
bool MainGameWindow::IsActive() { return g_active; }
void MainGameWindow::SetActive(bool active) { g_active = active; }

// The interface check comes first and short-circuits, so the application is not asked for its top
// window before the interface is up.
bool IsMainGameWindowOnTop() {
    return IsGUIInitialized() && StdLib::EqualsIgnoringCase(GUI::Application::Instance().GetTopWindowName(), MainGameWindow::kWindowName);
}

// Being open does not mean being on top: another window may cover this one, in which case
// IsMainGameWindowOnTop() is false while this is true.
bool IsMainGameWindowOpened() {
    const MainGameWindow* window = MainGameWindow::Existing();
    return window && window->IsOpened();
}

// Works only on a window that already exists; without one, just the editor page changes.
void ShowMainGameWindow(bool show) {
    guiMainPage::ShowEditor(!show);
    MainGameWindow* window = MainGameWindow::Existing();
    if (!window) return;
    if (show) {
        window->OpenInGame();
        Minimap::Instance().ResetColorizer();
    } else
        window->CloseInGame();
}

}  // namespace Game::Ui
