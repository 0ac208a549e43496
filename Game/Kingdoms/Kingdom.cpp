/*
 * Keeps one side's money, bonus, flag defaults and settings, and saves and loads them as one
 * block. The keeper's Set and Add land in SetTreasure and AddTreasure, which check the amount,
 * move the spendable money by the same change, store through the base class and then send the
 * event. The bonus is a percent with a deadline on the quant clock, saved as the seconds left and
 * turned back into a deadline on loading. The ByUser methods change nothing here; they only issue
 * user actions.
 */
#include "Game/Kingdoms/Kingdom.h"

#include <cfloat>
#include <cmath>

#include "Game/Kingdoms/KingdomEventData.h"
#include "Game/Kingdoms/KingdomSettingsAction.h"
#include "Game/Kingdoms/MultiplayerGameOptions.h"
#include "engine/core/Event.h"
#include "engine/core/QuantClock.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/net/ApplyUserAction.h"
#include "engine/net/Multiplayer.h"

namespace Game {

namespace {

// Milliseconds of game time from seconds, truncated toward zero; below 0 (or NaN) counts as 0 and
// the count stops at the clock's range.
uint32_t Milliseconds(float seconds) {
    const double ms = std::trunc(static_cast<double>(seconds) * 1000.0);
    // Written as a negation so that NaN, which fails every comparison, also returns 0.
    if (!(ms > 0.0)) return 0;
    // Clamped before the cast, because converting a double outside the target's range is
    // undefined.
    return ms >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(ms);
}

}  // namespace

Kingdom::Kingdom() {
    EnableAllKinds();
    // Called for its effect: asking for the id registers the kingdom as a keeper.
    GetId();
    m_fogmap.SetKingdom(m_descriptor);
}

Kingdom::Kingdom(const KingdomDescriptor& descriptor) : m_descriptor(descriptor) {
    EnableAllKinds();
    GetId();
    m_fogmap.SetKingdom(m_descriptor);
}

Kingdom::Kingdom(const string& name, uint32_t color) : m_color(color), m_descriptor(eTag(name)) {
    EnableAllKinds();
    GetId();
    m_fogmap.SetKingdom(m_descriptor);
}

void Kingdom::EnableAllKinds() {
    SetEnabled(MONEY, true);
    SetEnabled(WOOD, true);
}

void Kingdom::SetTreasure(int kind, float amount) {
    // Refused before the spendable money moves: a refused amount changes nothing.
    CheckAmount(kind, amount);
    const float old = Get(kind);
    // Moves by the difference, so reservations survive: with 1000 in the treasury and 900
    // spendable, setting 1200 gives 1100 spendable.
    m_spendableMoney += amount - old;
    // The base class is named on purpose: a plain Set would come back here through the override
    // and never end.
    TreasureKeeper::Set(kind, amount);
    eEvent(EV_TREASURY_CHANGED, new TreasuryChangedEventData(this, kind, Get(kind), amount - old)).Send();
}

void Kingdom::AddTreasure(int kind, float change) {
    // The resulting amount is tested, not the change: taking 300 from 200 would leave -100 and is
    // refused.
    CheckAmount(kind, Sum(Get(kind), change));
    m_spendableMoney += change;
    TreasureKeeper::Add(kind, change);
    eEvent(EV_TREASURY_CHANGED, new TreasuryChangedEventData(this, kind, Get(kind), change)).Send();
}

// Moves only the spendable figure, for reservations: the treasury stays as it is and no event is
// sent.
void Kingdom::AdjustSpendableMoney(int, float change) { m_spendableMoney += change; }

float Kingdom::GetMoneyPercent() {
    if (m_moneyPercentDeadline != 0 && eQuantImpl::current >= m_moneyPercentDeadline) m_moneyPercentDeadline = 0;
    return m_moneyPercentDeadline != 0 ? m_moneyPercent : 0.0f;
}

void Kingdom::SetMoneyPercent(float percent, float seconds) {
    m_moneyPercent = percent;
    // At clock 5000, a bonus of 12.5 seconds ends at 17500: a call at 17499 still gets the
    // percent, one at 17500 gets 0.
    m_moneyPercentDeadline = eQuantImpl::current + Milliseconds(seconds);
}

float Kingdom::GetDefFlagCost(int flagKind) const {
    return flagKind >= 0 && flagKind < FLAG_KINDS ? m_defFlagCosts[flagKind] : 0.0f;
}

void Kingdom::SetDefFlagCost(int flagKind, float cost) {
    if (flagKind >= 0 && flagKind < FLAG_KINDS) m_defFlagCosts[flagKind] = cost;
}

// With a limit of 4 a multiplayer kingdom holding 3 flags may place another, one holding 4 may
// not.
bool Kingdom::CanPlaceMoreFlags() const { return !(Game::Multiplayer::Initialized() && m_flagCount >= m_flagLimit); }

void Kingdom::SetColor(uint32_t color) {
    m_color = color;
    eEvent(EV_COLOR_SET, new KingdomEventData(m_descriptor)).Send();
}

void Kingdom::Save(xIo::xSdl::eWriter& writer) const {
    using xIo::xSdl::endl;
    writer.begb("kingdomdescriptor");
    m_descriptor.Save(writer);
    writer.endbl();
    writer.begb("kingdomtreasure") << endl;
    TreasureKeeper::Save(writer);
    writer.endbl();
    writer["color"] << xIo::xSdl::hex << static_cast<unsigned>(m_color) << endl;
    writer.begb("defflagcosts") << endl;
    // The costs carry no names and are read back by position, so the order and number of the flag
    // kinds are part of the saved form.
    for (float cost : m_defFlagCosts) writer << cost;
    writer << endl;
    writer.endbl();
    writer["exist_statue"] << m_existStatue << endl;
    writer["min_duty_money"] << m_minDutyMoney << endl;
    writer["min_collect_money"] << m_minCollectMoney << endl;
    if (m_moneyPercentDeadline != 0) {
        // The signed reading makes a deadline already passed but not yet cleared negative, so the
        // test below drops it: 100 ms late gives -0.1.
        const float left = static_cast<float>(static_cast<int32_t>(m_moneyPercentDeadline - eQuantImpl::current)) * 0.001f;
        if (left > FLT_EPSILON) {
            writer["moneypercenttime"] << left << endl;
            writer["moneypercent"] << m_moneyPercent << endl;
        }
    }
}

void Kingdom::Load(xIo::xSdl::eReader& reader) {
    const bool multiplayer = Game::Multiplayer::Initialized();
    // Set before the walk, so the session's limit holds whatever keys the block has.
    if (multiplayer) m_flagLimit = MultiplayerGameOptions::FlagLimit();
    reader.WalkKnown("kingdom", [&](xIo::xSdl::eReaderIterator& it) {
        if (!it.Named()) return;
        const std::string& key = it.Token();
        it.consumed = 1;
        // Accepted on loading though Save does not write it; it sets the name and keeps the
        // human-player flag.
        if (key == "name") {
            m_descriptor.SetName(eTag(reader.GetString()));
            m_fogmap.SetKingdom(m_descriptor);
        } else if (key == "kingdomtreasure") {
            TreasureKeeper::Load(reader);
            // Assigned, not adjusted, so earlier reservations are dropped. In multiplayer the next
            // step shifts it with the treasury: 1000 loaded and 1500 start gold end at 1500 for
            // both.
            m_spendableMoney = Get(MONEY);
            // Every kingdom of a multiplayer game starts with the session's gold.
            if (multiplayer) SetTreasure(MONEY, MultiplayerGameOptions::StartGold());
        } else if (key == "color") {
            unsigned color = NO_COLOR;
            reader >> color;
            m_color = color;
        } else if (key == "kingdomdescriptor") {
            m_descriptor.Load(reader);
            // The fog map was given the earlier descriptor and has to be told the loaded one.
            m_fogmap.SetKingdom(m_descriptor);
        } else if (key == "defflagcosts") {
            for (float& cost : m_defFlagCosts) cost = reader.GetFloat();
        } else if (key == "exist_statue") {
            m_existStatue = reader.GetBool();
        } else if (key == "min_duty_money") {
            m_minDutyMoney = reader.GetFloat();
        } else if (key == "min_collect_money") {
            m_minCollectMoney = reader.GetFloat();
        } else if (key == "moneypercent") {
            m_moneyPercent = reader.GetFloat();
        } else if (key == "moneypercenttime") {
            // The seconds left were saved as a float: the nearest millisecond is the saved moment.
            m_moneyPercentDeadline = eQuantImpl::AfterSaved(reader.GetFloat());
        } else {
            it.consumed = 0;
        }
    });
}

void Kingdom::SetDefFlagCostByUser(int flagKind, float cost) const {
    ChangeFlagDefCostUserAction action;
    action.flagKind = flagKind;
    action.cost = cost;
    action.kingdom = m_descriptor;
    ApplyUserAction(action);
}

namespace {

// Serves the actions whose only data are a value and the kingdom; the flag cost also needs its
// kind and is issued separately.
template <class Action>
void IssueValue(const KingdomDescriptor& kingdom, float value) {
    Action action;
    action.value = value;
    action.kingdom = kingdom;
    ApplyUserAction(action);
}

}  // namespace

void Kingdom::SetMinDutyMoneyByUser(float money) const { IssueValue<ChangeMinDutyMoneyUserAction>(m_descriptor, money); }

void Kingdom::SetMinCollectMoneyByUser(float money) const { IssueValue<ChangeMinCollectMoneyUserAction>(m_descriptor, money); }

}  // namespace Game
