/*
 * Prices a lord from the recruiting price of his unit type, offers him while the selling building
 * has room, and saves the two price coefficients beside the base block. GetPrice and IsAvailable
 * work their answers out on each call, from the parameters and from the building's present guild
 * members, so no number of lords is stored that could go stale.
 */
#include "Game/EntityTrading/Commodities/CommodityLord.h"

#include <cmath>

#include "Game/Buildings/Building.h"
#include "Game/EntityTrading/CommodityPrice.h"
#include "Game/Units/Unit.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Trading {

CommodityLord::CommodityLord() {
    ProductionTimeParam().Set(DEFAULT_PRODUCTION_TIME);
    MaxCountParam().Set(DEFAULT_MAX_COUNT);
    // In mission mode the defaults count as the mission's own values, and without the mark they
    // would be missing from its saved shops.
    if (IsMissionTrading()) {
        ProductionTimeParam().MarkSet();
        MaxCountParam().MarkSet();
    }
}

void CommodityLord::DDA_Handle() {
    Commodity::DDA_Handle();
    ProductionTimePage();
    MaxCountPage();
    m_c1.DDA_Handle();
    m_c2.DDA_Handle();
}

void CommodityLord::GetPrice(TreasureKeeper& price, const KingdomDescriptor& buyerKingdom, const xEntity::eEntity*) const {
    TreasureKeeper base;
    GetCommodityPrice(base, m_unitType.Text(), buyerKingdom);
    const float gold = base.Get(TreasureKeeper::MONEY);
    // With a count of 3, both coefficients at 0.5 and a recruiting price of 400 gold this gives (2
    // x 0.5 + 1) x 0.5 x 400 = 400. A NaN fails the comparison below and ends as 0 too.
    const float amount = (static_cast<float>(m_count - 1) * m_c2.Get() + 1.0f) * m_c1.Get() * gold;
    // A price below 0 pays nobody: coefficients that make one cost nothing.
    price = TreasureKeeper::FromGold(amount >= 0.0f ? amount : 0.0f);
}

int CommodityLord::CountLords(const xEntity::eEntity* building) {
    const Building* extender = Building::FromEntity(building);
    if (!extender) return 0;
    int lords = 0;
    for (const xEntity::eEntity* member : extender->GuildMembers()) {
        const Unit* unit = Unit::FromEntity(member);
        // The null test runs before the unit is asked, and the bool adds 1 for a lord and 0 for
        // other members.
        lords += unit && unit->IsLord();
    }
    return lords;
}

bool CommodityLord::IsAvailable(bool, const xEntity::eEntity* seller) const {
    // Cast to unsigned, a maximum of -1 becomes the largest value, which no count reaches in
    // practice, while a maximum of 0 refuses even the first lord.
    return static_cast<unsigned>(CountLords(seller)) < static_cast<unsigned>(GetMaxCount()) && IsEnabled();
}

void CommodityLord::GetPrerequisites(bool forCurrentPlayer, PrerequisiteInfoList& list, const xEntity::eEntity*) const {
    // The list must have its one entry before list[0] is filled.
    list.Resize(1);
    AddPriceEntry(forCurrentPlayer, list[0], nullptr);
}

// --- saving -----------------------------------------------------------------------------------------

namespace {

// A coefficient read is a number, or the save is refused.
void LoadLordCoefficient(CommodityParam<float>& coefficient, xIo::xSdl::eReader& reader) {
    CommodityParam<float> read = coefficient;
    read.Load(reader);
    if (!std::isfinite(read.Get())) reader.Fail("a lord's " + coefficient.Caption() + " that is no number");
    coefficient = read;
}

}  // namespace

void CommodityLord::Save(xIo::xSdl::eWriter& writer) const {
    SaveBaseBlock(writer, "lord_base");
    SaveBlock(writer, "c1", m_c1);
    SaveBlock(writer, "c2", m_c2);
}

bool CommodityLord::LoadKey(const std::string& key, xIo::xSdl::eReader& reader) {
    if (key == "lord_base") LoadBaseBlock(reader);
    else if (key == "c1") LoadLordCoefficient(m_c1, reader);
    else if (key == "c2") LoadLordCoefficient(m_c2, reader);
    else return false;
    return true;
}

}  // namespace Game::Trading
