// libFuzzer target: any datagram a peer sends over the network transport is read by the packet
// reader, which takes it or refuses it with a reason; never a crash, a hang or an exception. What
// it takes keeps to its bounds (texts, counts, sizes) and writes back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/net/NetPacket.h"
#include "engine/net/PeerMessage.h"

namespace {

namespace NetFuzz = Game::Multiplayer::Net;

void PacketHolds(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    NetFuzz::ePacket packet;
    string error;
    if (!NetFuzz::DecodePacket(data, size, packet, error)) {
        PacketHolds(!error.empty());
        return 0;
    }
    PacketHolds(packet.actions.size() <= NetFuzz::MAX_ACTIONS_PER_TURN);
    for (const string& action : packet.actions) PacketHolds(!action.empty() && action.size() <= NetFuzz::MAX_ACTION_BYTES);
    PacketHolds(packet.text.size() <= Game::Multiplayer::MAX_MESSAGE_BYTES);
    PacketHolds(packet.options.size() <= NetFuzz::MAX_OPTIONS_BYTES);
    PacketHolds(packet.snapshot.card.password.empty());
    const string again = NetFuzz::EncodePacket(packet);
    PacketHolds(again == string(reinterpret_cast<const char*>(data), size));
    return 0;
}
