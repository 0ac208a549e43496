/*
 * Keeps a separate money account for each card kind and moves gold between it and the card. The
 * card's kind picks the account in both Put and Get, and the same number indexes the block names
 * in Save and the accounts in Load.
 */
#include "Game/Buildings/DefaultCashMachine.h"

#include "Game/Kingdoms/CashCard.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Utils {

namespace {
// The order must agree with the kind numbers that CashCard::CardKindByName returns, or saved
// accounts would load swapped.
const char* const KIND_NAMES[CashMachine::KIND_COUNT] = {"tax", "personal"};
}

DefaultCashMachine::DefaultCashMachine() {
    for (TreasureKeeper& account : m_accounts) {
        account.SetEnabled(TreasureKeeper::MONEY, true);
        account.SetAmount(TreasureKeeper::MONEY, 0.0f);
    }
}

const TreasureKeeper* DefaultCashMachine::GetAccount(int kind) const {
    // Null for a kind out of range, which Put and Get turn into a refusal.
    return kind >= 0 && kind < KIND_COUNT ? &m_accounts[kind] : nullptr;
}

TreasureKeeper* DefaultCashMachine::GetAccount(int kind) {
    return kind >= 0 && kind < KIND_COUNT ? &m_accounts[kind] : nullptr;
}

bool DefaultCashMachine::Put(CashCard& card, float amount) {
    TreasureKeeper* account = GetAccount(card.Kind());
    if (!account) return false;
    account->TakeFrom(card.Keeper(), TreasureKeeper::MONEY, amount);
    return true;
}

bool DefaultCashMachine::Get(CashCard& card, float amount) {
    TreasureKeeper* account = GetAccount(card.Kind());
    // Only an account without gold refuses here; the amount asked for is not compared with what it
    // holds.
    if (!account || account->Get(TreasureKeeper::MONEY) <= 0.0f) return false;
    // Reverse of Put: the card's keeper receives, so it does the taking.
    card.Keeper().TakeFrom(*account, TreasureKeeper::MONEY, amount);
    return true;
}

void DefaultCashMachine::Save(xIo::xSdl::eWriter& writer) const {
    using xIo::xSdl::endl;
    writer.begb("base") << endl;
    writer.endbl();
    writer.begb("accounts") << endl;
    for (int kind = 0; kind < KIND_COUNT; ++kind) {
        writer.begb(KIND_NAMES[kind]) << endl;
        m_accounts[kind].Save(writer);
        writer.endbl();
    }
    writer.endbl();
}

void DefaultCashMachine::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        item.consumed = 1;
        if (item.Token() == "base") {
            LoadBase(item.reader);
        } else if (item.Token() == "accounts") {
            item.reader.Walk([&](xIo::xSdl::eReaderIterator& account) {
                if (!account.Named()) return;
                account.consumed = 1;
                const int kind = KindOfBlock(account.Token(), "account");
                // Returns before the index below, which has no range check. An account without a
                // block keeps its present contents.
                if (kind == CashCard::NO_KIND) return;
                m_accounts[kind].Load(account.reader);
            });
        }
    });
}

}  // namespace Game::Utils
