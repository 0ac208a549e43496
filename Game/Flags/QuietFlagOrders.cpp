/*
 * Matches executed orders to this peer's marks. An execution keeps a settling object alive while
 * it runs: the constructor takes out the first equal mark and sets the running flag, and the
 * destructor restores the earlier value, so one execution may run inside another.
 */
#include "Game/Flags/QuietFlagOrders.h"

#include <algorithm>
#include <vector>

#include "engine/core/PeerLocal.h"

namespace Game::Flags {

namespace {

struct QuietOrders {
    std::vector<FlagOrderKey> marks;
    bool runningQuiet = false;  // the order being executed was marked
};

QuietOrders& State() {
    static xCore::ePeerLocal<QuietOrders> state;
    return state.Get();
}

}  // namespace

void MarkQuietFlagOrder(const FlagOrderKey& order) { State().marks.push_back(order); }

std::size_t QuietFlagOrderMarks() { return State().marks.size(); }

void ForgetQuietFlagOrders() { State().marks.clear(); }

QuietFlagOrderSettling::QuietFlagOrderSettling(const FlagOrderKey& order) : m_before(State().runningQuiet) {
    std::vector<FlagOrderKey>& marks = State().marks;
    const auto found = std::find(marks.begin(), marks.end(), order);
    // Read before the erase below, which makes the iterator invalid.
    State().runningQuiet = found != marks.end();
    if (found != marks.end()) marks.erase(found);
}

QuietFlagOrderSettling::~QuietFlagOrderSettling() { State().runningQuiet = m_before; }

bool QuietFlagOrderRunning() { return State().runningQuiet; }

}  // namespace Game::Flags
