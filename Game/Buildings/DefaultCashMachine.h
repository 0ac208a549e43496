#pragma once
// The cash machine of any building but a castle: two accounts of its own, one per card kind, each
// dealing in money and starting empty.
//
// Saved form: {base} {accounts {tax <keeper>} {personal <keeper>}}; an account block of another
// name is skipped with a console line.
#include "Game/Buildings/CashMachine.h"
#include "Game/Kingdoms/TreasureKeeper.h"

namespace Game::Utils {

class DefaultCashMachine : public CashMachine {
public:
    static constexpr const char* BLOCK = "cashmachine";

    DefaultCashMachine();

    std::unique_ptr<CashMachine> Clone() const override { return std::make_unique<DefaultCashMachine>(*this); }
    bool IsCastle() const override { return false; }
    const TreasureKeeper* GetAccount(int kind) const override;
    TreasureKeeper* GetAccount(int kind) override;
    bool Put(CashCard& card, float amount) override;
    // Refused while the account holds no gold.
    bool Get(CashCard& card, float amount) override;

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;

private:
    TreasureKeeper m_accounts[KIND_COUNT];
};

}  // namespace Game::Utils
