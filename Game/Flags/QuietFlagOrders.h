#pragma once
// Flag orders whose flag may quietly be gone before the interface selects it. The kingdom bot
// flags units in a fight and spots that explorers soon reach, which are often gone before the main
// window's delayed selection of the new flag; that selection then passes over the bot's gone flag
// without the warning a player's gets.
//
// The issuing peer marks such an order as it issues it. The order's execution takes the mark back
// whatever becomes of the order (a new flag, an existing flag raised, refused), and while it runs
// QuietFlagOrderRunning() tells whether it was marked, for the interface that hears the new flag
// in that execution. So an order that places no new flag keeps no mark, and a flag of another
// order, a player's, never takes one. The marks are this peer's alone: never saved, never read by
// a decision of the execution (every peer decides alike; only the issuer holds a mark).
//
//     Flags::SetOrderFlagAction action(Flags::KIND_ATTACK, target, kingdom);
//     Flags::MarkQuietFlagOrder(action.Key());
//     ApplyUserAction(action);
#include <cstddef>
#include <cstdint>

#include "engine/core/Tag.h"
#include "engine/geometry/Vec3.h"

namespace Game::Flags {

// An order as its issuer and its execution both know it: the paying kingdom, the flag's kind and
// the flagged target's actor id (an order) or the flag's position (a planted flag).
struct FlagOrderKey {
    eTag kingdom;
    int kind = -1;
    uint16_t target = 0xFFFF;
    Vec3 position;
    bool operator==(const FlagOrderKey&) const = default;
};

void MarkQuietFlagOrder(const FlagOrderKey& order);
// This peer's marks not taken back yet.
std::size_t QuietFlagOrderMarks();
// Every mark dropped: the scene the orders belonged to has closed.
void ForgetQuietFlagOrders();

// The execution of an order, for its whole run: takes the order's mark back, if this peer holds
// one (the oldest of equal orders, which run in the order they were issued).
class QuietFlagOrderSettling {
public:
    explicit QuietFlagOrderSettling(const FlagOrderKey& order);
    ~QuietFlagOrderSettling();
    QuietFlagOrderSettling(const QuietFlagOrderSettling&) = delete;
    QuietFlagOrderSettling& operator=(const QuietFlagOrderSettling&) = delete;

private:
    bool m_before;
};

// Whether the order being executed now was marked on this peer.
bool QuietFlagOrderRunning();

}  // namespace Game::Flags
