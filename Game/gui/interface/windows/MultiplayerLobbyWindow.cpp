/*
 * Drives the multiplayer lobby, from choosing a session or mission to handing over to the session
 * room. Registered actions store the selected ids or open a pop-up; OnCreateSession and
 * JoinSelectedSession then turn those ids into a session request, and EnterSessionRoom closes the
 * lobby and opens the room. Network events update the player list, the session list and the
 * statistics, while a periodic call keeps the buttons in step with the selection. SetSessionMode
 * decides which list and which buttons are shown.
 */
#include "Game/gui/interface/windows/MultiplayerLobbyWindow.h"

#include <algorithm>

#include "GUI/StdControls/ControlsListWrap.h"
#include "GUI/StdControls/SelectionType.h"
#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "Game/GameStates/BackEventData.h"
#include "Game/GameStates/StateEvent.h"
#include "Game/GameStates/SessionCardEventData.h"
#include "Game/SceneExtenders/InfrequentQuantManager.h"
#include "Game/engine_control/Application.h"
#include "Game/gui/guiHelpers/AutoChangeProperty.h"
#include "Game/gui/guiMainPage.h"
#include "Game/gui/interface/windows/ClientLoginWindow.h"
#include "Game/gui/interface/windows/InternetStatisticsWindow.h"
#include "Game/gui/interface/windows/ServerLoginWindow.h"
#include "Game/gui/interface/windows/frames/HintPanel.h"
#include "Game/gui/interface/windows/multiplayer/MultiplayerFractionWindow.h"
#include "Game/gui/interface/windows/multiplayer/MultiplayerKeys.h"
#include "Game/gui/interface/windows/multiplayer/PeerText.h"
#include "Game/gui/interface/windows/multiplayer/StatisticText.h"
#include "StdLibrary/Std/Assert.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"
#include "engine/net/Multiplayer.h"
#include "engine/net/Replies.h"
#include "engine/net/Service.h"
#include "engine/platform/Guid.h"

namespace Game::Ui {

namespace {

using namespace MultiplayerKeys;
namespace MP = Game::Multiplayer;

MultiplayerLobbyWindow* Lobby() { return MultiplayerLobbyWindow::Instance(); }

// The handler is a template argument, so each action is a class of its own and needs no stored
// callback. The lobby is looked up when the action runs, and without one nothing happens.
template <void (*CALL)(MultiplayerLobbyWindow&, GUI::Action&, GUI::BaseComponent*)>
class LobbyAction : public GUI::Action {
public:
    explicit LobbyAction(const char* name) : Action(true) { m_name = name; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component,
                       const GUI::InputEvent*) override {
        if (MultiplayerLobbyWindow* lobby = Lobby()) CALL(*lobby, *this, component);
    }
};

// A null component yields an empty tag, which the select handlers would store as "nothing
// selected".
std::string Tag(GUI::BaseComponent* component) {
    return component ? component->GetPropertyValue<std::string>("tag") : std::string();
}

void SelectMode(MultiplayerLobbyWindow& lobby, GUI::Action&, GUI::BaseComponent*) {
    lobby.SetSessionMode(MultiplayerWindowBase::SM_JOIN);
}
void CreateMode(MultiplayerLobbyWindow& lobby, GUI::Action&, GUI::BaseComponent*) {
    lobby.SetSessionMode(MultiplayerWindowBase::SM_CREATE);
}
// One action name serves both the lobby and the session room, so the message goes to whichever of
// the two is the top window. If neither is, it is not sent.
void SendChat(MultiplayerLobbyWindow& lobby, GUI::Action&, GUI::BaseComponent*) {
    if (lobby.IsTopWindow()) {
        lobby.SendChatMessage();
        return;
    }
    MultiplayerFractionWindow& room = MultiplayerFractionWindow::Instance();
    if (room.IsTopWindow()) room.SendChatMessage();
}
void CreateSession(MultiplayerLobbyWindow&, GUI::Action&, GUI::BaseComponent*) {
    if (ServerLoginWindow* popup = ServerLoginWindow::Instance()) popup->Open();
}
void JoinSession(MultiplayerLobbyWindow& lobby, GUI::Action&, GUI::BaseComponent*) {
    // The session passed on can be null, when nothing valid is selected or the session is no
    // longer found.
    if (ClientLoginWindow* popup = ClientLoginWindow::Instance()) popup->Open(lobby.FindSelectedSession());
}
void LeaveLobby(MultiplayerLobbyWindow&, GUI::Action&, GUI::BaseComponent*) {
    eEvent(GameStates::evBack.id, new BackEventData()).Send();
}
void SelectServerItem(MultiplayerLobbyWindow& lobby, GUI::Action& action, GUI::BaseComponent* item) {
    // An undefined selection is skipped so that it does not replace the id chosen before.
    if (!GUI::IsUndefinedSelection(action.GetParameters())) lobby.SelectSession(Tag(item));
}
void SelectMissionItem(MultiplayerLobbyWindow& lobby, GUI::Action& action, GUI::BaseComponent* item) {
    if (!GUI::IsUndefinedSelection(action.GetParameters())) lobby.SelectMission(Tag(item));
}
// Gives an action name a handler that does nothing.
void Nothing(MultiplayerLobbyWindow&, GUI::Action&, GUI::BaseComponent*) {}
void UpdateServerList(MultiplayerLobbyWindow& lobby, GUI::Action&, GUI::BaseComponent*) { lobby.RefreshSessionList(true); }

InfrequentQuantManager* Quanta() { return InfrequentQuantManager::Instance(); }

}  // namespace

void MultiplayerLobbyWindow::RegisterActions() {
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    actions.RegisterAction(new LobbyAction<SelectMode>("LobbySelectModeAction"));
    actions.RegisterAction(new LobbyAction<CreateMode>("LobbyCreateModeAction"));
    actions.RegisterAction(new LobbyAction<SendChat>("SendChatMessageAction"));
    actions.RegisterAction(new LobbyAction<CreateSession>("CreateSessionAction"));
    actions.RegisterAction(new LobbyAction<JoinSession>("JoinSessionAction"));
    actions.RegisterAction(new LobbyAction<LeaveLobby>("LeaveLobbyAction"));
    actions.RegisterAction(new LobbyAction<SelectServerItem>("SelectServerAction"));
    actions.RegisterAction(new LobbyAction<SelectMissionItem>("SelectMPMissionAction"));
    actions.RegisterAction(new LobbyAction<Nothing>("CreateChatRoomAction"));
    actions.RegisterAction(new LobbyAction<UpdateServerList>("UpdateServerListAction"));
}

// Two hot keys share Enter, one for each mode's button; OnInput picks between them, so they must
// not both be processed for one event.
MultiplayerLobbyWindow::MultiplayerLobbyWindow()
    : MultiplayerWindowTemplate(kWindowName),
      m_hintPanel(std::make_unique<HintPanel>(this)),
      m_escapeKey(GUI::HotKey(Key(ESCAPE, 0)), this, "but_disconnect"),
      m_refreshKey(GUI::HotKey(Key(F5, 0)), this, "but_server_refresh"),
      m_createKey(GUI::HotKey(Key(ENTER, 0)), this, "but_server_create"),
      m_connectKey(GUI::HotKey(Key(ENTER, 0)), this, "but_server_connect") {
    SetupLobbyHintPanel(*m_hintPanel);
    for (const int id : {EV_FOUND_SESSIONS_CHANGED, EV_ERROR_TEXT, EV_MY_STATS, EV_PLAYER_STATS, EV_LOBBY_PLAYER_ENTERED,
                         EV_LOBBY_PLAYER_LEFT, EV_SERVER_LOST})
        SetHandler(id, true);
}

MultiplayerLobbyWindow::~MultiplayerLobbyWindow() {
    // The manager was given this window's pointer in Open. A window destroyed without passing
    // through CloseLobby has to take it back here.
    if (InfrequentQuantManager* quanta = Quanta()) quanta->Unsubscribe(this);
}

bool MultiplayerLobbyWindow::Open(int type, int mode) {
    // Nothing is subscribed or requested before the window is known to be open, so a failed call
    // leaves nothing to undo.
    if (!BasicWindow::Open(2, 0)) return false;
    m_hintPanel->SetActive(true);
    SetSessionType(type);
    SetSessionMode(mode);
    if (InfrequentQuantManager* quanta = Quanta()) quanta->Subscribe(this, kUpdatePeriod, true);
    const bool internet = type == ST_INTERNET;
    InternetStatisticsWindow* statistics = InternetStatisticsWindow::Instance();
    SetChildVisible("but_statistics", internet);
    SetChildVisible("panel_player_block", internet);
    // Statistics received earlier make the button usable at once; otherwise it waits for
    // EV_MY_STATS, which answers the request made below.
    SetChildActive("but_statistics", statistics && statistics->Received());
    if (internet) {
        MP::GameSpyActivateLobbyServices(true);
        if (statistics) statistics->RequestStatistics();
    }
    return true;
}

void MultiplayerLobbyWindow::Refresh() {
    MultiplayerWindowBase::Refresh();
    SetChildText("new_message_text", "");
}

void MultiplayerLobbyWindow::SetSessionType(int type) {
    Assert(type != ST_UNDEFINED);
    MultiplayerWindowBase::SetSessionType(type);
    xConsole::eWriter(1) << "MultiplayerLobbyWindow: Session Type is " << (type != ST_LAN ? "ST_INTERNET" : "ST_LAN")
                         << xConsole::endl;
}

void MultiplayerLobbyWindow::SetSessionMode(int mode) {
    // An undefined mode is a caller's error, which is why ClearSelection tests for it before
    // applying the mode again.
    Assert(mode != SM_UNDEFINED);
    MultiplayerWindowBase::SetSessionMode(mode);
    const bool join = mode == SM_JOIN;
    GUI::AutoChangeProperty(this).SetBool("panel_server_select_visible", join).SetBool("panel_server_create_visible", !join);
    // The panel buttons switch modes, so the one shown belongs to the mode not in use: in SM_JOIN
    // the create panel's button is visible and the select panel's is hidden, while the connect
    // button replaces the create button.
    SetChildVisible("but_panel_server_select", !join);
    SetChildVisible("but_panel_server_create", join);
    SetChildVisible("but_server_connect", join);
    SetChildVisible("but_server_create", !join);
    xConsole::eWriter(1) << "MultiplayerLobbyWindow: Session mode is " << (join ? "SM_JOIN" : "SM_CREATE") << xConsole::endl;
    // The flag is only ever raised here and is lowered by OnInfrequentQuant, so a call that fills
    // nothing does not cancel a deselection still waiting from an earlier fill.
    if (LobbyLists::FillMissions(*this, m_missions, !join, m_selectedMission)) m_missionListFilled = true;
    if (join) RefreshSessionList(true);
    GUI::AutoChangeProperty(this).SetBool("CONTENT_MSG_vis", false).SetLocalized("CONTENT_text_capt", "");
}

// The base class asks for this colour when it builds chat lines, so a sender found in the chat
// state is written in white here, like one that is not.
std::string MultiplayerLobbyWindow::GetKingdomColor(const KingdomDescriptor&) const { return "WHITE"; }

void MultiplayerLobbyWindow::RefreshSessionList(bool forced) { LobbyLists::RefreshSessions(*this, forced, m_selectedSession); }

// Runs for a selected mission in create mode. It only announces the session by events; the lobby
// stays open until EnterSessionRoom is called.
void MultiplayerLobbyWindow::OnCreateSession(const std::string& name, const std::string& password, bool competitive) {
    Assert(GetSessionMode() == SM_CREATE);
    Assert(GetSessionType() != ST_UNDEFINED);
    Assert(!name.empty());
    if (GetSessionType() != ST_LAN && GetSessionType() != ST_INTERNET) return;
    const MissionInfo* mission = FindMissionById(m_missions, m_selectedMission);
    if (!mission) return;
    eEvent(EV_NEW_SERVER).Send();
    MultiplayerFractionWindow& room = MultiplayerFractionWindow::Instance();
    // The room must have the mission before the card is filled, because the player limit below is
    // read from this same room through HumanKingdomCount.
    room.SetMission(xScene::eLocation(mission->LocationText()));
    MP::GameSessionCard card;
    card.name = name;
    card.password = password;
    card.location = mission->LocationText();
    card.maxPlayers = room.HumanKingdomCount();
    card.version = Application::GetVersionText();
    card.competitionMode = competitive ? 3 : 0;
    // Sessions are looked up by this id and not by name, so two sessions may carry the same name.
    xPlatform::CreateGuid(card.id);
    eEvent(EV_SESSION_LOBBY_SERVER, new SessionCardEventData(card)).Send();
}

// Looks the session up again on each call instead of keeping a pointer, so one that has vanished
// gives null. Null also comes back when the stored id does not parse as a GUID or the session
// service is not there.
const MP::FoundSession* MultiplayerLobbyWindow::FindSelectedSession() const {
    MP::GUID id{};
    if (!MP::StrToGUID(m_selectedSession, id)) return nullptr;
    const MP::Service* service = MP::Service::FindService(MP::Service::SESSIONS);
    return service ? service->FindSession(id) : nullptr;
}

void MultiplayerLobbyWindow::JoinSelectedSession(const std::string& typedPassword) {
    // The base version is called on purpose: it records the mode without the override's work of
    // switching panels, refilling the missions and refreshing the session list while a join is
    // under way.
    MultiplayerWindowBase::SetSessionMode(SM_JOIN);
    MP::GUID id{};
    if (!MP::StrToGUID(m_selectedSession, id)) return;
    const std::string password = MP::SessionHasPassword(id) ? typedPassword : std::string();
    const MP::FoundSession* found = FindSelectedSession();
    if (!found) return;
    xConsole::eWriter(1) << "session card location is \"" << found->card.location << "\"" << xConsole::endl;
    // The location comes from the session's host: it must name a mission inside the repository.
    if (!IsSafeMissionLocation(found->card.location)) {
        xConsole::eWriter(3) << "session refused: its mission location is not a mission of the game" << xConsole::endl;
        return;
    }
    // Location and limit are copied out of the found session because EnterSessionRoom needs them
    // later, when that entry may no longer be listed.
    m_sessionLocation = xScene::eLocation(found->card.location);
    m_sessionPlayerLimit = found->card.maxPlayers;
    if (GetSessionType() == ST_LAN)
        MP::LanJoinSession(id, password);
    else if (GetSessionType() == ST_INTERNET)
        MP::GameSpyJoinSession(id, password);
    else
        xConsole::eWriter(3) << "session type is ST_UNDEFINED!" << xConsole::endl;
}

void MultiplayerLobbyWindow::EnterSessionRoom() {
    // When creating, the location comes from the selected mission; when joining, the one stored by
    // JoinSelectedSession is used as it stands.
    if (GetSessionMode() == SM_CREATE) {
        if (const MissionInfo* mission = FindMissionById(m_missions, m_selectedMission))
            m_sessionLocation = xScene::eLocation(mission->folder, mission->name);
    }
    CloseLobby();
    MultiplayerFractionWindow::Instance().Open(GetSessionType(), GetSessionMode(), m_sessionLocation, m_sessionPlayerLimit);
}

// Takes back what Open set up, the hint panel and the periodic call, and empties the player list,
// which the next lobby events build anew.
void MultiplayerLobbyWindow::CloseLobby() {
    m_players.clear();
    m_hintPanel->SetActive(false);
    if (InfrequentQuantManager* quanta = Quanta()) quanta->Unsubscribe(this);
    Close();
}

void MultiplayerLobbyWindow::ClearSelection() {
    m_selectedSession.clear();
    m_selectedMission.clear();
    // Applying the same mode again refills its list and resets the message area to match the
    // emptied selection.
    if (GetSessionMode() != SM_UNDEFINED) SetSessionMode(GetSessionMode());
}

// Selecting an item does not call this. The buttons follow at the next periodic call or session
// list change, so they can lag by up to about one kUpdatePeriod.
void MultiplayerLobbyWindow::UpdateButtons() {
    SetChildActive("but_server_connect", !m_selectedSession.empty());
    SetChildActive("but_server_create", !m_selectedMission.empty());
    SetChildActive("but_send_mess", !GetChildText("new_message_text").empty());
}

void MultiplayerLobbyWindow::OnInfrequentQuant() {
    // Under a pop-up nothing is updated, and a pending deselection waits until the lobby is on top
    // again.
    if (!IsTopWindow()) return;
    UpdateButtons();
    // The deselection is put off from the fill to this call, and lowering the flag makes it happen
    // once per fill, so a later choice by the player is kept.
    if (m_missionListFilled) {
        ControlsListWrap(*this, LobbyLists::kMissionList, false).DeselectAllItems(false);
        m_missionListFilled = false;
    }
}

void MultiplayerLobbyWindow::HandleEvent(const eEvent& event) {
    // Chat goes to the base class only while the window is open, but the player cases below run
    // either way, so the list is kept up even when the lobby is not shown.
    const bool open = IsOpened();
    if (open) MultiplayerWindowBase::HandleEvent(event);
    switch (event.Id()) {
    case EV_LOBBY_PLAYER_ENTERED:
    case EV_LOBBY_PLAYER_LEFT: {
        const auto* data = event.DataAs<MP::PlayerNameEventData>();
        // Names come from other machines; one that fails the check or the length limit is dropped
        // before it reaches the log or the list.
        if (!data || !IsSanePeerText(data->name, kPeerNameLimit)) return;
        const bool entered = event.Id() == EV_LOBBY_PLAYER_ENTERED;
        xConsole::eWriter(0) << data->name << (entered ? " in lobby!" : " left lobby!") << xConsole::endl;
        auto it = std::find_if(m_players.begin(), m_players.end(), [&](const LobbyPlayer& p) { return p.name == data->name; });
        // A repeated entry adds no second row, and a departure of an unknown name removes nothing.
        if (entered && it == m_players.end()) m_players.push_back({data->name, {}});
        if (!entered && it != m_players.end()) m_players.erase(it);
        LobbyLists::RebuildPlayers(*this, m_players);
        return;
    }
    case EV_PLAYER_STATS: {
        const auto* data = event.DataAs<MP::StatsEventData>();
        if (!data || !IsSanePeerText(data->player, kPeerNameLimit)) return;
        // Ratings may arrive before the player's entry event. The name is then added with its
        // records, and the later entry event finds it and leaves them alone.
        auto it = std::find_if(m_players.begin(), m_players.end(), [&](const LobbyPlayer& p) { return p.name == data->player; });
        if (it == m_players.end())
            m_players.push_back({data->player, data->records});
        else
            it->statistics = data->records;
        LobbyLists::RebuildPlayers(*this, m_players);
        return;
    }
    case EV_SERVER_LOST:
        // The way back with a message is taken only while the lobby is closed; an open lobby
        // ignores the loss.
        if (!open) eEvent(GameStates::evBack.id, new BackEventData("#uiServerDisconnect")).Send();
        return;
    case EV_FOUND_SESSIONS_CHANGED:
        // With a pop-up on top the session list is left as it is.
        if (open && IsTopWindow()) {
            UpdateButtons();
            RefreshSessionList(true);
        }
        return;
    case EV_MY_STATS:
        if (!open) return;
        if (const auto* data = event.DataAs<MP::StatsEventData>()) {
            SetChildActive("but_statistics", true);
            if (InternetStatisticsWindow* statistics = InternetStatisticsWindow::Instance())
                statistics->OnStatisticsReceived(data->records);
        }
        return;
    default:
        return;
    }
}

// Once past the editor and base window checks, every key event returns 2, whether or not it did
// anything, and other events return 0.
int MultiplayerLobbyWindow::OnInput(const GUI::InputEvent& event) {
    if (guiMainPage::IsEditorShown() || BasicWindow::OnInput(event) == 2) return 2;
    if (!event.IsKey()) return 0;
    if (m_escapeKey.Process(event) || m_refreshKey.Process(event)) return 2;
    // Enter goes to the button of the current mode: in SM_CREATE to "but_server_create", otherwise
    // to "but_server_connect".
    if (Is(event, ENTER)) {
        (GetSessionMode() == SM_CREATE ? m_createKey : m_connectKey).Process(event);
        return 2;
    }
    // Only the release moves the selection, so a press and its release count as one step, in the
    // list that belongs to the current mode.
    if (IsRelease(event, UP) || IsRelease(event, DOWN)) {
        const ControlsListWrap list(*this, GetSessionMode() == SM_CREATE ? LobbyLists::kMissionList : LobbyLists::kSessionList,
                                    false);
        if (event.code == UP)
            list.SelectPrevItem();
        else
            list.SelectNextItem();
    }
    return 2;
}

}  // namespace Game::Ui
