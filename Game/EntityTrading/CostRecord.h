#pragma once
// A reservation that a paying player command carries: an amount of one treasure kind of one
// kingdom. On the issuing peer the command reserves the price against the kingdom's spendable
// money, so the interface's gold is ahead of the commands still travelling to the other peers;
// when the command executes it gives the reservation back, after the real payment lowered the
// treasury.
//
// Wire form: the amount and the kind as values, then the kingdom in a block of its own:
//     150.0 0
//     {kingdom {kingdomdescriptor "k1"} {humanplayer true}}
#include <cstdint>

#include "Game/Kingdoms/KingdomDescriptor.h"
#include "Game/Kingdoms/TreasureKeeper.h"

namespace Game {
class Kingdom;
}

namespace Game::Trading {

class CostRecord {
public:
    // The largest amount a record holds either way: a peer's record (or a saved game's) is read
    // within it, and no reservation is made past it, so no record written is refused when read.
    static constexpr float MAX_AMOUNT = 1.0e9f;

    // Nothing reserved, no kind, no kingdom.
    CostRecord() = default;
    CostRecord(const KingdomDescriptor& kingdom, int kind) : m_kind(kind), m_kingdom(kingdom) {}

    float GetAmount() const { return m_amount; }
    int GetKind() const { return m_kind; }
    const KingdomDescriptor& GetKingdom() const { return m_kingdom; }

    // Reserves the amount against that kingdom's spendable money when it has as much and the
    // amount is a finite number within MAX_AMOUNT (else the record keeps 0).
    void ReserveFrom(Kingdom& kingdom, float amount);
    // The same with the kingdom the record names (looked up in the mission).
    bool CanReserve(float amount) const;
    void Reserve(float amount);
    // Gives what is kept (when at least 0.00001 in size) back to the named kingdom's spendable
    // money; the record keeps 0.
    void ReturnToNamedKingdom();
    // The same, but only on the peer whose current player plays the named kingdom.
    void ReturnToCurrentKingdom();

    void Write(xIo::xSdl::eWriter& writer) const;
    void Read(xIo::xSdl::eReader& reader);

private:
    Kingdom* NamedKingdom() const;
    void ReturnTo(Kingdom& kingdom);

    float m_amount = 0.0f;
    int32_t m_kind = TreasureKeeper::NO_KIND;
    KingdomDescriptor m_kingdom;
};

}  // namespace Game::Trading
