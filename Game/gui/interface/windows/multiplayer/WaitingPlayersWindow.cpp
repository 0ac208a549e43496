/*
 * Keeps a record of which clients lag and drives the waiting rows from it. Lag events change the
 * record, ask for a show or hide and refill the rows; the update event carries the request out
 * and, on the host, advances the countdowns. Lagging clients take the rows from 1 upwards in
 * client id order, and FillRows and OnUpdate must walk the record the same way for a countdown to
 * land in its player's row. FillRows writes the client id into the row's tag, where the kick
 * action reads it back.
 */
#include "Game/gui/interface/windows/multiplayer/WaitingPlayersWindow.h"

#include <algorithm>

#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/Windows/HintWindow.h"
#include "GUI/SystemLevel/Windows/LogicWindowRegistrator.h"
#include "Game/gui/guiHelpers/AutoChangeProperty.h"
#include "Game/gui/guiHelpers/NumberTexts.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/frames/IngameChatPanel.h"
#include "Game/gui/interface/windows/multiplayer/MultiplayerChatState.h"
#include "Game/gui/interface/windows/multiplayer/PeerText.h"
#include "StdLibrary/Std/Assert.h"
#include "StdLibrary/Std/StringParse.h"
#include "engine/core/Event.h"
#include "engine/net/Multiplayer.h"
#include "engine/net/Replies.h"

namespace Game::Ui {

namespace {

namespace MP = Game::Multiplayer;
constexpr int kKickClick = 11;
// The last row FillRows blanks, one past the four players; its FindChild check skips a row the
// layout does not have.
constexpr int kLastRow = 5;

// The colour the chat state gives the client: its kingdom's in the scene ("WHITE" when the scene
// lacks it), "WHILE" when the client holds no kingdom there.
std::string ClientColor(uint32_t clientId) {
    for (const auto& [kingdom, player] : GetMultiplayerChatState())
        if (player.clientId == clientId) return KingdomColorText(kingdom);
    return "WHILE";
}

bool IsHost() { return MP::MySessionClientID() == MP::HOST_CLIENT; }

class KickWaitPlayer : public GUI::Action {
public:
    KickWaitPlayer() : Action(true) { m_name = "KickWaitPlayer"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component, const GUI::InputEvent*) override {
        // Looked up at the click, because the action is registered once and holds no window of its
        // own.
        WaitingPlayersWindow* window = WaitingPlayersWindow::Current();
        if (!window || !component) return;
        // The click comes from the button inside a row, while FillRows put the tag on the row
        // itself, so the search goes up to the template's root. Without such a root the
        // component's own tag is read.
        GUI::BaseComponent* instance = component->GetTemplateInstanceRoot();
        const std::string tag = (instance ? instance : component)->GetPropertyValue<std::string>("tag");
        int id = -1;
        // An empty or non-numeric tag ends here; a number outside the client range is turned down
        // by Kick.
        if (tag.empty() || !StdLib::ParseInt(tag.data(), static_cast<int>(tag.size()), id)) return;
        window->Kick(id);
    }
};

}  // namespace

WaitingPlayersWindow::WaitingPlayersWindow(BasicWindow* owner) : m_owner(owner) {
    SetHandler(EV_LAG, true);
    SetHandler(EV_UPDATE, true);
}

WaitingPlayersWindow::~WaitingPlayersWindow() {
    SetHandler(EV_LAG, false);
    SetHandler(EV_UPDATE, false);
}

void WaitingPlayersWindow::RegisterActions() { GUI::ActionsManager::Instance().RegisterAction(new KickWaitPlayer); }

WaitingPlayersWindow* WaitingPlayersWindow::Current() {
    MainGameWindow* window = MainGameWindow::Existing();
    return window ? &window->GetWaitingPlayersWindow() : nullptr;
}

std::string WaitingPlayersWindow::RowName(int row) const { return "TMP_LIST_FRACTION" + std::to_string(row); }

void WaitingPlayersWindow::HandleEvent(const eEvent& event) {
    if (event.Id() == EV_LAG) {
        const auto* lag = event.DataAs<MP::LagEventData>();
        if (lag && m_owner && m_owner->IsOpened()) OnLag(lag->lag, lag->clientId);
    } else if (event.Id() == EV_UPDATE) {
        OnUpdate();
    }
}

void WaitingPlayersWindow::OnLag(bool lag, int32_t clientId) {
    // The table holds the four clients a session has; another id from a peer is not one of them.
    if (clientId < 0 || clientId >= kPlayers) return;
    m_lastReport = lag;
    // Any accepted report, a repeated one included, sets the progress back to 0, so a player
    // reported lagging again waits the full 15 seconds anew.
    m_players[static_cast<size_t>(clientId)] = {lag, 0.0f};
    if (lag) {
        // With the panel already up no new request is needed: refilling the rows is enough to
        // bring the player in.
        if (!m_shown) m_requested = 1;
        FillRows();
    } else {
        m_requested = 2;
    }
}

void WaitingPlayersWindow::OnUpdate() {
    const eHRTimeImpl::eTicks now = eHRTimeImpl::RealCurrent();
    // A zero m_lastChange means no change to wait for, so a request made then is applied on the
    // next update.
    if (m_requested != 0 &&
        (m_lastChange == 0 || eHRTimeImpl::ToSecond(eHRTimeImpl::Difference(now, m_lastChange)) > kChangeSeconds)) {
        // Stamped before the call, because Hide ends in Close, which sets the time back to zero.
        // Stamping afterwards would make a show that follows a hide wait out the 3 seconds.
        m_lastChange = now;
        if (m_requested == 1)
            Show();
        else
            Hide();
    }
    if (!m_shown || !IsHost() || !m_owner) return;
    // Close zeroes this time, so the first step after a show measures no elapsed time instead of
    // everything since the last showing.
    if (m_lastProgress == 0) m_lastProgress = now;
    // Measured from the previous step whatever the rate of updates: 15 s of waiting fill a row.
    const float points = static_cast<float>(eHRTimeImpl::ToMs(eHRTimeImpl::Difference(now, m_lastProgress)) / kMsPerPoint);
    int row = 0;
    // Row numbers count lagging players only: with clients 1 and 3 lagging, client 1 is in row 1
    // and client 3 in row 2.
    for (Player& player : m_players) {
        if (!player.lagging) continue;
        ++row;
        player.progress = std::clamp(player.progress + points, 0.0f, 100.0f);
        // Steps of a fraction of a point add up to a hair under 100: that is the full wait.
        const bool complete = player.progress >= 99.99f;
        if (complete) player.progress = 100.0f;
        // Adding 0.99 before the cut rounds up to whole seconds: progress 0 gives 15.99 and shows
        // 15, 50 gives 8.49 and shows 8, 99 gives 1.14 and shows 1.
        const int secondsLeft = static_cast<int>(15.0f - player.progress * 0.15f + 0.99f);
        GUI::AutoChangeProperty(m_owner, RowName(row))
            .SetString("progress_text", complete ? std::string() : std::to_string(secondsLeft))
            .SetInt("progress_value", static_cast<int>(player.progress))
            .SetBool("but_kick_player_visible", complete);
    }
    m_lastProgress = now;
}

void WaitingPlayersWindow::Show() {
    if (!MP::Initialized() || !m_owner) return;
    m_owner->SetChildVisible(kWindowName, true);
    m_shown = true;
    Open();
}

void WaitingPlayersWindow::Hide() {
    if (m_owner) m_owner->SetChildVisible(kWindowName, false);
    m_shown = false;
    Close();
}

void WaitingPlayersWindow::Open() {
    FillRows();
    BindKickButtons();
    // The chat panel belongs to the main game window, while the owner is known here only as a
    // BasicWindow. Another kind of owner, or a null one, casts to null and the chat is left alone.
    if (auto* main = dynamic_cast<MainGameWindow*>(m_owner)) main->GetChatPanel().SetInputActive(false);
}

void WaitingPlayersWindow::Close() {
    m_lastChange = 0;
    m_lastProgress = 0;
    m_players = {};
    if (GUI::HintWindow* hint = GUI::LogicWindowRegistrator<GUI::HintWindow>::Get()) hint->Close();
    if (auto* main = dynamic_cast<MainGameWindow*>(m_owner)) main->GetChatPanel().SetInputActive(true);
}

void WaitingPlayersWindow::BindKickButtons() {
    GUI::BaseComponent* root = m_owner ? m_owner->GetRootComponent() : nullptr;
    if (!root) return;
    // Stops at the first row or button that is not found, leaving the rows after it unbound, so
    // the layout has to hold all four rows with their buttons.
    for (int row = 1; row <= kPlayers; ++row) {
        GUI::BaseComponent* playerplace = root->FindChild(RowName(row));
        Assert(playerplace);
        if (!playerplace) return;
        GUI::BaseComponent* playerkick = playerplace->FindChild("but_kick_player");
        Assert(playerkick);
        if (!playerkick) return;
        playerkick->SetEventAction(kKickClick, "KickWaitPlayer", true);
    }
}

// Rewrites the rows from the record without touching the progress. It hides the kick buttons, but
// a player whose wait is full stays at 100 points, so the host's next OnUpdate step shows that
// button again.
void WaitingPlayersWindow::FillRows() {
    GUI::BaseComponent* root = m_owner ? m_owner->GetRootComponent() : nullptr;
    if (!root) return;
    const bool host = IsHost();
    int row = 0;
    for (int id = 0; id < kPlayers; ++id) {
        if (!m_players[static_cast<size_t>(id)].lagging) continue;
        ++row;
        if (!root->FindChild(RowName(row))) continue;
        const MP::SessionClient* client = MP::GetSessionClient(static_cast<uint32_t>(id));
        GUI::AutoChangeProperty(m_owner, RowName(row))
            .SetBool("visible", true)
            .SetString("player_name", client ? ShownPeerName(client->Name) : std::string())
            .SetString("fraction_number_text", "")
            .SetString("fraction_color", ClientColor(static_cast<uint32_t>(id)))
            .SetBool("progress_vis", host)
            .SetBool("but_kick_player_visible", false)
            .SetBool("PANEL_player_selection_vis", false)
            .SetString("tag", std::to_string(id));
    }
    // Blanks the rows after the last one used: two lagging players leave row at 2, so clearing
    // starts at 3; with nobody lagging it starts at 1.
    for (++row; row <= kLastRow; ++row) {
        if (!root->FindChild(RowName(row))) continue;
        GUI::AutoChangeProperty(m_owner, RowName(row))
            .SetBool("visible", false)
            .SetString("player_name", "")
            .SetString("fraction_number_text", "")
            .SetString("fraction_color", "")
            .SetBool("progress_vis", false)
            .SetBool("but_kick_player_visible", false)
            .SetBool("PANEL_player_selection_vis", false);
    }
}

void WaitingPlayersWindow::Kick(int clientId) {
    // The id indexes m_players below and comes from a control's text, so the range is checked
    // before either use.
    if (clientId < 0 || clientId >= kPlayers) return;
    MP::DisconnectClient(static_cast<uint32_t>(clientId));
    // Cleared before the refill, so the row disappears and the players after it move up one.
    m_players[static_cast<size_t>(clientId)] = {};
    FillRows();
}

}  // namespace Game::Ui
