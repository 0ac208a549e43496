#pragma once
// A QuantTimer kept in a saved game's state: {due <ms>}, the game-clock moment it is next due (0:
// not started). The game clock is saved with the state, so the moment means the same after a load,
// and a timer that had started keeps its phase instead of drawing a new one.
//
//     void Helper::StoreTo(xIo::xSdl::eWriter& w, int) { AI::StoreTimerDue(w, m_timer); }
//     void Helper::LoadFrom(xIo::xSdl::eReader& r, int) { AI::LoadTimerDue(r, NAME, m_timer); }
#include "Game/EntityExtenders/QuantTimer.h"

namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl

namespace Game::AI {

void StoreTimerDue(xIo::xSdl::eWriter& writer, const QuantTimer& timer);
// Reads a block that holds {due <ms>} alone (the reader inside it, `block` naming it in errors);
// an older save without the item leaves the timer as it is.
void LoadTimerDue(xIo::xSdl::eReader& reader, const char* block, QuantTimer& timer);
// Reads the value of a "due" item (the reader after its key).
void ReadTimerDue(xIo::xSdl::eReader& reader, QuantTimer& timer);

}  // namespace Game::AI
