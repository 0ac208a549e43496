#pragma once
// The cash machine of a castle: the kingdom's treasury itself, named by its keeper's registry id
// (-1 until the machine is bound to a kingdom). Both card kinds deal with the treasury; nothing is
// ever taken out through it. Bound to a kingdom that does not exist, the machine is left unbound
// and refuses like one.
//
// Saved form: {base} {accountid 3} (the id only while it names a registered keeper).
#include "Game/Buildings/CashMachine.h"

namespace Game::Utils {

class CastleCashMachine : public CashMachine {
public:
    static constexpr const char* BLOCK = "castlecashmachine";
    static constexpr int NO_ACCOUNT = -1;

    std::unique_ptr<CashMachine> Clone() const override { return std::make_unique<CastleCashMachine>(*this); }
    bool IsCastle() const override { return true; }
    const TreasureKeeper* GetAccount(int kind) const override;
    TreasureKeeper* GetAccount(int kind) override;
    void Bind(const KingdomDescriptor& kingdom) override;
    bool Put(CashCard& card, float amount) override;
    bool Get(CashCard&, float) override { return false; }

    int AccountId() const { return m_accountId; }

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;

private:
    TreasureKeeper* Keeper() const;

    int m_accountId = NO_ACCOUNT;
};

}  // namespace Game::Utils
