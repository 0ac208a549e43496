#pragma once
// A player's command that must change every peer's game alike. The issuing peer constructs it
// (with whatever only that peer knows, such as the point under its cursor) and hands it to
// Game::ApplyUserAction, which writes it at once; at the next Game::Multiplayer::Update every peer
// (the issuer included) creates the action by its registered name with the default constructor,
// reads the fields back with Load and runs Execute, in the same order on every peer.
//
// Save writes the fields as unnamed values in a fixed order (the library writes its own framing
// before them); Load reads them back in that order. Execute decides only from the fields and the
// shared game state.
//
// Before Execute the transport stamps the action with the client that sent it (Sender), the same
// on every peer and never taken from the action's own bytes. An action that changes a kingdom
// refuses a sender that does not play it:
//
//     void Execute() override {
//         if (!SenderControlsKingdom(m_kingdom)) return;
//         ...
//     }
//
// The numbers an action carries are bounded by the action itself (Refusal): the queue refuses an
// action whose own numbers are out of bounds before it is queued, a saved game's reader refuses
// it in a save, and Execute refuses it when a peer sent it so - one check for the three.
#include <cstdint>

#include "engine/core/String.h"

namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl

namespace Game::Multiplayer::ActionQueue {
void Flush();
}

namespace Game {

class UserAction {
public:
    virtual ~UserAction() = default;
    virtual void Load(xIo::xSdl::eReader& reader);
    virtual void Save(xIo::xSdl::eWriter& writer);
    virtual void Execute() = 0;
    // The registered name, by which every peer creates the action. Defaults to GetName(), so a
    // class may override either.
    virtual string ClassName() const { return GetName(); }
    virtual string GetName() const { return {}; }
    // Why the action's own numbers lie outside what Execute accepts (a point that is no finite
    // number inside the world, a count past its bound, ...); empty when they pass. It decides
    // from the fields alone, never from the game's state.
    virtual string Refusal() const { return {}; }
    // The creatures Execute may spawn (a crowd's count); the queue bounds their sum a step.
    virtual int Spawns() const { return 0; }
    // True when the coordinate is a finite number that keeps `margin` inside the world, where a
    // saved game holds its entities (within +-xIo::xSdl::eReader::WORLD_BOUND).
    static bool InsideWorld(float coordinate, float margin = 0.0f);
    // The same for the three coordinates of a point.
    static bool InsideWorld(float x, float y, float z) { return InsideWorld(x) && InsideWorld(y) && InsideWorld(z); }
    // The refusal of a point that is not inside the world (`what` names it), empty for one that is.
    static string PointRefusal(const char* what, float x, float y, float z);

    // The session client that sent the action (its MySessionClientID; outside a session the
    // loopback peer's number); 0 before the transport stamped it.
    uint32_t Sender() const { return m_sender; }
    // True when the sender plays the kingdom of that name - always in single play. A false answer
    // is reported once (on the local peer) as a refused action; the caller then changes nothing.
    // It decides from the session's shared record, so every peer answers alike.
    bool SenderControlsKingdom(const string& kingdom) const;

private:
    friend void Multiplayer::ActionQueue::Flush();
    uint32_t m_sender = 0;
};

}  // namespace Game
