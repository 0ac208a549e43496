// libFuzzer target: any bytes one peer's library sends another - a join with a name and password,
// a chat line, a kingdom, a session card with its location - are read and checked by the peer
// that receives them, which acts on them or refuses them with an error; never a crash, a hang or
// an exception. The first byte chooses the receiver: odd, the host of a session (the bytes come
// from a peer that may or may not be in it); even, a peer browsing the LAN lobby. What was taken
// keeps the session sound: every client named and checked, every found card's location inside
// the repository and without its password, and a message that was read writes back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/core/ConsoleOutput.h"
#include "engine/net/Loopback.h"
#include "engine/net/Multiplayer.h"
#include "engine/net/PeerMessage.h"

namespace {

namespace MP = Game::Multiplayer;
namespace Loopback = Game::Multiplayer::Loopback;

// Peer 0 hosts "Ann's game" (password "pw"), peer 1 is in it, peer 2 browses.
void Session() {
    Loopback::Reset();
    Loopback::SetPeers(3);
    for (int peer = 0; peer < 3; ++peer) {
        Loopback::SetLocalPeer(peer);
        MP::Init(peer == 0 ? "Ann" : peer == 1 ? "Bob" : "Cid", eCRC(), "@/user_content/", "uc", "1.0.p:en", nullptr);
    }
    Loopback::SetLocalPeer(2);
    MP::LanActivateLobbyServices(true);
    Loopback::SetLocalPeer(0);
    MP::GameSessionCard card;
    card.name = "Ann's game";
    card.password = "pw";
    card.location = "single_missions/sample:sample";
    card.maxPlayers = 3;
    card.version = "1.0.p:en";
    MP::LanCreateSession(card);
    MP::GetCurrentSessionCard(card);
    Loopback::SetLocalPeer(1);
    MP::LanJoinSession(card.id, "pw");
    Loopback::SetLocalPeer(0);
    Loopback::Deliver();
}

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (xConsole::SetOutput(xConsole::GetDisplay(), nullptr), true);
    (void)quiet;
    if (size == 0) return 0;
    Session();
    const string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const bool toHost = (data[0] & 1) != 0;
    const int from = toHost ? 1 + ((data[0] >> 1) & 1) : 0;  // a member, or the browsing peer
    const bool taken = Loopback::ReceiveFromPeer(from, toHost ? 0 : 2, bytes);
    Loopback::Deliver();

    MP::PeerMessage message;
    string error;
    const bool read = MP::DecodePeerMessage(bytes, message, error);
    Check(!taken || read);
    if (read) {
        MP::PeerMessage again;
        Check(MP::DecodePeerMessage(MP::EncodePeerMessage(message), again, error));
        Check(MP::EncodePeerMessage(again) == MP::EncodePeerMessage(message));
    }
    Loopback::SetLocalPeer(0);
    const auto clients = MP::GetSessionClients();
    Check(clients.size() <= 3);
    for (const MP::SessionClient& client : clients)
        Check(MP::CheckText("name", client.Name, MP::MAX_NAME_BYTES, false, error) &&
              MP::CheckText("kingdom", client.kingdom, MP::MAX_NAME_BYTES * 2, true, error));
    Loopback::SetLocalPeer(2);
    for (const auto& [id, found] : MP::GetFoundSessions())
        Check(found.card.password.empty() && MP::CheckLocation(found.card.location, error));
    Loopback::Reset();
    return 0;
}
