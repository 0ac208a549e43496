/*
 * Lets cards pay into a kingdom's treasury, which is held as an id and not as a pointer. Bind or
 * Load sets the id, and Keeper looks it up anew for each use.
 */
#include "Game/Buildings/CastleCashMachine.h"

#include "Game/Kingdoms/CashCard.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Utils {

TreasureKeeper* CastleCashMachine::Keeper() const {
    return m_accountId == NO_ACCOUNT ? nullptr : TreasureKeeper::FindById(static_cast<uint32_t>(m_accountId));
}

const TreasureKeeper* CastleCashMachine::GetAccount(int) const { return Keeper(); }

TreasureKeeper* CastleCashMachine::GetAccount(int) { return Keeper(); }

void CastleCashMachine::Bind(const KingdomDescriptor& kingdom) {
    const Kingdoms* kingdoms = Kingdoms::Get();
    Kingdom* found = kingdoms ? kingdoms->FindKingdom(kingdom) : nullptr;
    // A failed search also clears an earlier binding, so Put then refuses.
    m_accountId = found ? static_cast<int>(found->GetId()) : NO_ACCOUNT;
}

bool CastleCashMachine::Put(CashCard& card, float amount) {
    TreasureKeeper* keeper = Keeper();
    if (!keeper) return false;
    // The treasury is the receiver, so it does the taking, whatever the card's kind.
    keeper->TakeFrom(card.Keeper(), TreasureKeeper::MONEY, amount);
    return true;
}

void CastleCashMachine::Save(xIo::xSdl::eWriter& writer) const {
    using xIo::xSdl::endl;
    writer.begb("base") << endl;
    writer.endbl();
    // An id that no longer finds a keeper is not written; loading such a block leaves the account
    // id as it was.
    if (Keeper()) writer["accountid"] << m_accountId << endl;
}

void CastleCashMachine::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        item.consumed = 1;
        if (item.Token() == "base")
            LoadBase(item.reader);
        else if (item.Token() == "accountid")
            item.reader >> m_accountId;
    });
}

}  // namespace Game::Utils
