#pragma once
// One peer's result of a match, carried to every peer in the order of the other player commands:
// the session client id and the result (0 won, 1 lost), saved in that order. Registered as
// "AfterMatchUserAction".
//
// On every peer: in single play (the multiplayer library not initialised) it ends the mission at
// once - evAftermath (7000098) with the result; in a multiplayer game the scene's after-match
// record takes the result for the client (AfterMatchMultiplayerManager.h), and a loss is told in
// the chat (7100033) as the system line "<bot>ПРОИГРАЛ ИГРОК " and the player's name. A result
// other than 0 and 1 (Refusal: never queued, never read from a save) and, in a multiplayer game, a
// client id that is not the transport's stamp of the sender are refused alike on every peer
// (reported once).
#include <cstdint>

#include "engine/net/UserAction.h"

namespace Game {

class AfterMatchUserAction : public UserAction {
public:
    static constexpr const char* NAME = "AfterMatchUserAction";

    AfterMatchUserAction() = default;
    AfterMatchUserAction(uint32_t client, int32_t result) : m_client(client), m_result(result) {}

    uint32_t Client() const { return m_client; }
    int32_t Result() const { return m_result; }

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) override;
    void Execute() override;
    string GetName() const override { return NAME; }
    string Refusal() const override;

private:
    uint32_t m_client = 0;
    int32_t m_result = 0;
};

}  // namespace Game
