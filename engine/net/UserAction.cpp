/*
 * Default bodies for a player's action, plus the checks that derived actions call: bounds tests
 * that yield a refusal text, and a test that the sending client plays the kingdom to be changed.
 */
#include "engine/net/UserAction.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/net/Library.h"
#include "engine/net/Loopback.h"
#include "engine/net/Multiplayer.h"

namespace Game {

// An action without fields writes and reads nothing.
void UserAction::Load(xIo::xSdl::eReader&) {}
void UserAction::Save(xIo::xSdl::eWriter&) {}

bool UserAction::InsideWorld(float coordinate, float margin) {
    // A coordinate exactly on the bound passes with margin 0; isfinite turns away NaN and
    // infinities.
    return std::isfinite(coordinate) && std::fabs(coordinate) <= xIo::xSdl::eReader::WORLD_BOUND - margin;
}

string UserAction::PointRefusal(const char* what, float x, float y, float z) {
    if (InsideWorld(x, y, z)) return {};
    return format("%1% %2% %3% %4% is no finite point inside the world", what, x, y, z).str();
}

bool UserAction::SenderControlsKingdom(const string& kingdom) const {
    if (!Multiplayer::Initialized()) return true;
    // The empty test comes first, so an empty kingdom name never matches, whatever the lookup
    // gives for a client.
    if (!kingdom.empty() && Multiplayer::Library::KingdomOfClient(m_sender) == kingdom) return true;
    // Every peer refuses alike; one report is enough.
    if (Multiplayer::Loopback::CurrentPeer() == Multiplayer::Loopback::LocalPeer())
        xDebug::Error("Multiplayer", 0,
                      format("user action \"%1%\" refused: client %2% does not control the kingdom \"%3%\"", ClassName(), m_sender, kingdom));
    return false;
}

}  // namespace Game
