/*
 * Carries a client's match result through saving, loading and execution. Execution first separates
 * single play from a session, then checks the sender and the value, and only then hands the result
 * to the after-match manager and announces a loss in the chat.
 */
#include "Game/GameStates/AfterMatchUserAction.h"

#include <memory>

#include "Game/GameStates/AfterMatchMultiplayerManager.h"
#include "Game/GameStates/StateEvent.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/net/Loopback.h"
#include "engine/net/Multiplayer.h"
#include "engine/net/Replies.h"
#include "engine/scene/SceneEvents.h"

namespace Game {

namespace {

// The system line the multiplayer windows show when a player lost, followed by the name.
constexpr const char* LOST_LINE = "<bot>ПРОИГРАЛ ИГРОК ";

}  // namespace

void AfterMatchUserAction::Load(xIo::xSdl::eReader& reader) {
    unsigned long client = 0;
    int result = 0;
    // The order must match Save: client first, then result. The locals have the types Save writes
    // and are converted to the fixed-width members afterwards.
    reader >> client >> result;
    m_client = static_cast<uint32_t>(client);
    m_result = result;
}

void AfterMatchUserAction::Save(xIo::xSdl::eWriter& writer) {
    writer << static_cast<unsigned long>(m_client) << static_cast<int>(m_result);
}

// An empty text means the result is acceptable; Execute relies on that.
string AfterMatchUserAction::Refusal() const {
    if (m_result != 0 && m_result != 1) return format("the result %1% is neither 0 (won) nor 1 (lost)", m_result).str();
    return {};
}

void AfterMatchUserAction::Execute() {
    const bool outOfBounds = !Refusal().empty();
    string refusal;
    if (!Multiplayer::Initialized()) {
        if (!outOfBounds) {
            // Single play ends here, without touching the manager or the chat.
            GameStates::evAftermath.Send(std::make_unique<xScene::eIntEventData>(m_result));
            return;
        }
        refusal = Refusal();
    } else if (m_client != Sender()) {
        // The sender is checked before the value, so an action wrong in both is reported for its
        // sender: "client 5 sent a result for client 7".
        refusal = format("client %1% sent a result for client %2%", Sender(), m_client).str();
    } else if (outOfBounds) {
        refusal = format("client %1% sent the result %2%", Sender(), m_result).str();
    }
    if (!refusal.empty()) {
        // Every peer refuses alike; one report is enough.
        if (Multiplayer::Loopback::CurrentPeer() == Multiplayer::Loopback::LocalPeer())
            xDebug::Error("Multiplayer", 0, "user action \"AfterMatchUserAction\" refused: " + refusal);
        return;
    }
    if (AfterMatchMultiplayerManager* manager = AfterMatchMultiplayerManager::Get()) manager->AddResult(m_client, m_result);
    if (m_result == 1) {
        const Multiplayer::SessionClient* client = Multiplayer::GetSessionClient(m_client);
        // A client not found in the session gives an empty name, and the chat line then ends after
        // the fixed text.
        const string name = client ? client->Name : string();
        eEvent(Multiplayer::EV_CHAT, std::make_unique<Multiplayer::ChatEventData>(name, string(LOST_LINE) + name)).Send();
    }
}

}  // namespace Game
