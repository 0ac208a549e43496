#pragma once
// The console's treasury setting ("zqSetKingdomTreasure", "zqSetKingdomGold", "zqSetPlayerGold"):
// the amount of one treasure kind ("money" or "wood") of a kingdom, set on every peer in lock-step.
// The kind is enabled in the kingdom's treasury first, so a kingdom whose wood was switched off
// gets it back.
//
// Wire form after the library's framing: kingdom, treasure, amount.
//
// An unknown kingdom warns "Kingdom not found", an unknown treasure "Unknown treasure". Every peer
// refuses alike an amount that is negative or no finite number (Refusal: refused where it is
// issued and in a saved game's queue too), and a sender that does not play the kingdom.
#include "engine/core/String.h"
#include "engine/net/UserAction.h"

namespace xConsole {

class SetKingdomTreasureUserAction : public Game::UserAction {
public:
    static constexpr const char* NAME = "SetKingdomTreasureUserAction";

    SetKingdomTreasureUserAction() = default;
    SetKingdomTreasureUserAction(string kingdom, string treasure, float amount)
        : m_kingdom(std::move(kingdom)), m_treasure(std::move(treasure)), m_amount(amount) {}

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) override;
    void Execute() override;
    string ClassName() const override { return NAME; }
    string Refusal() const override;

    const string& Kingdom() const { return m_kingdom; }
    const string& Treasure() const { return m_treasure; }
    float Amount() const { return m_amount; }

private:
    string m_kingdom;
    string m_treasure;
    float m_amount = 0.0f;
};

}  // namespace xConsole
