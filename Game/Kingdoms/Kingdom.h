#pragma once
// One side of a mission, played by a person or the computer: its treasury (the kingdom is a
// treasure keeper), colour, descriptor, fog map, the default rewards it offers on the four kinds
// of reward flags, its tax settings and a money bonus that lasts until a deadline.
//
// Every change of the treasury goes through SetTreasure and AddTreasure, which move the spendable
// money with it and announce the change with event 7000172. The spendable money is what the
// interface shows and tests before it issues a paying command: the command reserves against it on
// the issuing peer and gives the reservation back when it executes, after the real payment.
//
// Saved form (the kingdom's block):
//     {kingdomdescriptor {kingdomdescriptor "k1"} {humanplayer true}}
//     {kingdomtreasure
//         "money" 1000.0
//         "wood" 0.0
//         "id" 1
//     }
//     {color 0xff2040c0}
//     {defflagcosts
//         0.0 0.0 0.0 0.0
//     }
//     {exist_statue false}
//     {min_duty_money 100.0}
//     {min_collect_money 100.0}
//     {moneypercenttime 12.5}   // with moneypercent, only while a bonus runs: the seconds left
//     {moneypercent 20.0}
#include <cstdint>

#include "Game/FogOfWar/ZQFogmap.h"
#include "Game/Kingdoms/KingdomDescriptor.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "engine/core/EventData.h"

namespace Game {

class Kingdom : public TreasureKeeper {
public:
    static constexpr int EV_TREASURY_CHANGED = 7000172;
    static constexpr int EV_COLOR_SET = 7000170;
    // Flag kinds, the index of the default rewards.
    static constexpr int FLAG_ATTACK = 0;
    static constexpr int FLAG_PROTECT = 1;
    static constexpr int FLAG_FEAR = 2;
    static constexpr int FLAG_EXPLORE = 3;
    static constexpr int FLAG_KINDS = 4;
    static constexpr uint32_t NO_COLOR = 0xFFFFFFFFu;

    // Both treasure kinds enabled and the kingdom registered as a keeper.
    Kingdom();
    explicit Kingdom(const KingdomDescriptor& descriptor);
    Kingdom(const string& name, uint32_t color);
    Kingdom(const Kingdom&) = delete;
    Kingdom& operator=(const Kingdom&) = delete;

    const KingdomDescriptor& GetDescriptor() const { return m_descriptor; }
    eTag GetName() const { return m_descriptor.GetName(); }
    // The kingdoms editor gives a kingdom the human-player flag of its row.
    void SetDescriptor(const KingdomDescriptor& descriptor) { m_descriptor = descriptor; }

    // --- the treasury -----------------------------------------------------------------------------
    // The keeper's Set and Add, watched: the spendable money follows the change and 7000172 is sent
    // with {kingdom, kind, amount now, change} (also for a change of 0, and for wood). A refused
    // amount (negative, NaN) changes nothing and sends nothing.
    void Set(int kind, float amount) override { SetTreasure(kind, amount); }
    void Add(int kind, float change) override { AddTreasure(kind, change); }
    void SetTreasure(int kind, float amount);
    void AddTreasure(int kind, float change);

    // The spendable money for kind 0, 0 for any other kind; the adjustment ignores the kind.
    float GetSpendableMoney(int kind) const { return kind == MONEY ? m_spendableMoney : 0.0f; }
    void AdjustSpendableMoney(int kind, float change);
    // The interface's names of the same figure.
    float GetTreasureTurnover(int kind) const { return GetSpendableMoney(kind); }
    void AddTreasureTurnover(int kind, float change) { AdjustSpendableMoney(kind, change); }

    // --- the money bonus --------------------------------------------------------------------------
    // The percent while its deadline (game time) has not passed; 0 otherwise. The first call at or
    // after the deadline ends the bonus.
    float GetMoneyPercent();
    // Starts a bonus of `percent` for `seconds` of game time (below 0 counts as 0).
    void SetMoneyPercent(float percent, float seconds);

    // --- flags ------------------------------------------------------------------------------------
    float GetDefFlagCost(int flagKind) const;
    void SetDefFlagCost(int flagKind, float cost);
    // False only in a multiplayer game when the flags placed reach the limit.
    bool CanPlaceMoreFlags() const;
    int GetFlagCount() const { return m_flagCount; }
    int GetFlagLimit() const { return m_flagLimit; }
    // The flag views count the pairs of this kingdom and a flag kind they record.
    void AddFlagCount(int change) { m_flagCount += change; }

    // --- the rest ---------------------------------------------------------------------------------
    uint32_t GetColor() const { return m_color; }
    // Stores the colour and sends 7000170 with a copy of the descriptor.
    void SetColor(uint32_t color);
    void EnableAllKinds();
    bool GetExistStatue() const { return m_existStatue; }
    void SetExistStatue(bool exists) { m_existStatue = exists; }
    float GetMinDutyMoney() const { return m_minDutyMoney; }
    void SetMinDutyMoney(float money) { m_minDutyMoney = money; }
    float GetMinCollectMoney() const { return m_minCollectMoney; }
    void SetMinCollectMoney(float money) { m_minCollectMoney = money; }
    // The same three settings changed on every peer: each issues its command
    // (KingdomSettingsAction.h) for this kingdom; the value changes when the command executes.
    void SetDefFlagCostByUser(int flagKind, float cost) const;
    void SetMinDutyMoneyByUser(float money) const;
    void SetMinCollectMoneyByUser(float money) const;
    ZQFogmap& GetFogmap() { return m_fogmap; }

    // Reads the kingdom's block (keys in any order) and leaves it. In a multiplayer game the flag
    // limit and the money are the session's (MultiplayerGameOptions), whatever was saved.
    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;

private:
    uint32_t m_color = NO_COLOR;
    KingdomDescriptor m_descriptor;
    ZQFogmap m_fogmap;
    float m_defFlagCosts[FLAG_KINDS] = {0.0f, 0.0f, 0.0f, 0.0f};
    float m_spendableMoney = 0.0f;
    bool m_existStatue = false;
    int32_t m_flagCount = 0;
    int32_t m_flagLimit = 4;
    float m_minDutyMoney = 100.0f;
    float m_minCollectMoney = 100.0f;
    uint32_t m_moneyPercentDeadline = 0;  // game time in ms; 0: no bonus
    float m_moneyPercent = 0.0f;
};

// Event 7000172: the treasury changed.
class TreasuryChangedEventData : public eEventData {
public:
    TreasuryChangedEventData(Kingdom* k, int32_t kd, float now, float delta) : kingdom(k), kind(kd), amount(now), change(delta) {}
    const char* ClassName() const override { return "class Game::TreasuryChangedEventData"; }

    Kingdom* kingdom;
    int32_t kind;
    float amount;  // after the change
    float change;
};

}  // namespace Game
