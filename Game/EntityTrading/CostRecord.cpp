/*
 * Moves money between a kingdom's spendable amount and the record. Reserving lowers the one and
 * remembers the sum in the other; returning adds it back and zeroes the record, so a second return
 * does nothing. The kingdom is kept as a descriptor and looked up when needed, and if the lookup
 * finds none, reserving and returning change nothing.
 */
#include "Game/EntityTrading/CostRecord.h"

#include <cmath>

#include "Game/Kingdoms/Kingdoms.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Trading {

Kingdom* CostRecord::NamedKingdom() const {
    const Kingdoms* kingdoms = Kingdoms::Get();
    return kingdoms ? kingdoms->FindKingdom(m_kingdom) : nullptr;
}

namespace {

bool Bounded(float amount) { return std::isfinite(amount) && std::fabs(amount) <= CostRecord::MAX_AMOUNT; }

}  // namespace

// With 200 spendable, a request for 150 leaves 50 and records 150; one for 250 takes nothing and
// records 0. An earlier amount is overwritten, not given back, so return it before reserving
// again.
void CostRecord::ReserveFrom(Kingdom& kingdom, float amount) {
    if (!Bounded(amount) || kingdom.GetSpendableMoney(m_kind) < amount) {
        m_amount = 0.0f;
        return;
    }
    m_amount = amount;
    kingdom.AdjustSpendableMoney(m_kind, -amount);
}

bool CostRecord::CanReserve(float amount) const {
    const Kingdom* kingdom = NamedKingdom();
    return kingdom && kingdom->GetSpendableMoney(m_kind) >= amount;
}

void CostRecord::Reserve(float amount) {
    if (Kingdom* kingdom = NamedKingdom()) ReserveFrom(*kingdom, amount);
}

void CostRecord::ReturnTo(Kingdom& kingdom) {
    if (std::fabs(m_amount) < 0.00001f) return;
    kingdom.AdjustSpendableMoney(m_kind, m_amount);
    m_amount = 0.0f;
}

void CostRecord::ReturnToNamedKingdom() {
    if (Kingdom* kingdom = NamedKingdom()) ReturnTo(*kingdom);
}

void CostRecord::ReturnToCurrentKingdom() {
    const PlayerManager* players = PlayerManager::Get();
    Kingdom* current = players ? players->GetCurrentKingdom() : nullptr;
    if (current && current->GetName() == m_kingdom.GetName()) ReturnTo(*current);
}

void CostRecord::Write(xIo::xSdl::eWriter& writer) const {
    writer << m_amount << m_kind << xIo::xSdl::endl;
    writer.begb("kingdom");
    m_kingdom.Save(writer);
    writer.endbl();
}

void CostRecord::Read(xIo::xSdl::eReader& reader) {
    // Cleared first, so a read that throws on the number leaves nothing to give back.
    m_amount = 0.0f;
    const float amount = reader.GetFloat();
    // A peer's reservation is given back to spendable money: only a bounded number may be.
    if (!Bounded(amount)) reader.Fail("a cost record's amount is no bounded number");
    m_amount = amount;
    m_kind = reader.GetInt();
    reader.EnterBlock();
    m_kingdom.Load(reader);
}

}  // namespace Game::Trading
