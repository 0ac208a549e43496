/*
 * Decides what a building costs, whether it may be bought, and whether a standing building of its
 * type may be upgraded. Helpers for invention, money, heroes, buildings, quest and count each
 * judge one condition; TestAvailable joins them for a purchase, GetPrerequisites turns them into
 * interface lines, and VetoUpgrade puts most of them to an upgrade. The upgrade questions arrive
 * as events, which the constructor subscribes to and HandleEvent filters by building type. A
 * separate list of prerequisite sets, indexed by upgrade level, is edited, saved and handed out on
 * request.
 */
#include "Game/EntityTrading/Commodities/CommodityBuilding.h"

#include <exception>

#include "Game/Buildings/BuildingObserver.h"
#include "Game/Buildings/UpgradeEventData.h"
#include "Game/Buildings/Upgrades.h"
#include "Game/Buildings/UpgradesLimitations.h"
#include "Game/EntityTrading/KeyedBlocks.h"
#include "Game/EntityTrading/TradingTunables.h"
#include "Game/Utility/BrowseLists.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"
#include "engine/dda/Declare.h"
#include "engine/entity/Entity.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Trading {

CommodityBuilding::CommodityBuilding() : CommodityEntity(&Utility::GetRawBuildings) {
    // Two sets exist from the start, for the two sublevels of UpgradesPage; loading can add more.
    m_upgrades.Resize(2);
    SetHandler(EV_CHECK_UPGRADE, true);
    SetHandler(EV_REQUEST_PREREQUISITES, true);
}

CommodityBuilding::~CommodityBuilding() = default;

const CommodityBuildingCountHelper& CommodityBuilding::CountHelper() const {
    // Type and limit are copied afresh on each call because editing or loading can change them.
    // Read the helper through this method, or it may hold old values.
    m_count.type = GetEntityType();
    m_count.limit = GetMaxCount();
    return m_count;
}

// --- price and availability -------------------------------------------------------------------------

void CommodityBuilding::GetPrice(TreasureKeeper& price, const KingdomDescriptor& buyerKingdom, const xEntity::eEntity*) const {
    price = CostParam().Get();
    const BuildingObserver* observer = BuildingObserver::Get();
    const int owned = observer ? observer->CountBuildings(GetEntityType(), buyerKingdom, false) : 0;
    const float share = 1.0f / BuildingCostChangeCoefficient().Get();
    // The rise compounds, as each step scales the price already raised. With a coefficient of 2
    // the share is 0.5, so a cost of 100 becomes 150 with one building owned and 225 with two,
    // before rounding.
    for (int i = 0; i < owned; ++i) price += price.Scaled(share);
    // Rounded once after the loop, so that rounding errors do not build up from step to step.
    price = price.RoundedTo(10.0f);
}

bool CommodityBuilding::TestAvailable(bool forCurrentPlayer, const xEntity::eEntity* seller) const {
    // The checks stop at the first refusal. An exception from a helper passes through to
    // IsAvailable.
    return IsEnabled() && m_invention.IsAllowed(forCurrentPlayer, seller) && m_money.IsAllowed(forCurrentPlayer, seller) &&
           m_heroes.IsAllowed(forCurrentPlayer, seller) && m_buildings.Check(forCurrentPlayer, seller) &&
           m_quest.IsAllowed(forCurrentPlayer, seller) && CountHelper().IsAllowed(forCurrentPlayer, seller);
}

bool CommodityBuilding::IsAvailable(bool forCurrentPlayer, const xEntity::eEntity* seller) const {
    try {
        return TestAvailable(forCurrentPlayer, seller);
    } catch (const std::exception& error) {
        // A condition that cannot be evaluated makes the building unavailable and leaves its
        // reason on the console, instead of breaking the caller.
        xConsole::eWriter(xConsole::MODE_ERROR) << error.what() << xConsole::endl;
        return false;
    }
}

bool CommodityBuilding::IsEnabled() const {
    // Being switched on is not enough: the buildings it requires must be achievable and its
    // invention commodities enabled as well.
    return CommodityEntity::IsEnabled() && m_buildings.IsAchievable() && m_invention.AllInventionCommoditiesEnabled();
}

void CommodityBuilding::GetPrerequisites(bool forCurrentPlayer, PrerequisiteInfoList& list, const xEntity::eEntity* seller) const {
    PrerequsityData line;
    // A condition that asks for nothing gets no line: an empty invention or quest, less than 1
    // gold, no heroes. The price and count lines at the end are always added.
    if (!m_invention.Param().Get().empty()) {
        m_invention.GetPrerequsityData(forCurrentPlayer, seller, line);
        list.Append(line);
    }
    if (m_money.GetGold() >= 1.0f) {
        // The variable is reused, so it is reset to keep fields of the previous line out of this
        // one.
        line = PrerequsityData();
        m_money.GetPrerequsityData(forCurrentPlayer, seller, line);
        list.Append(line);
    }
    if (m_heroes.Param().Get() > 0) {
        line = PrerequsityData();
        m_heroes.GetPrerequsityData(forCurrentPlayer, seller, line);
        list.Append(line);
    }
    m_buildings.Describe(forCurrentPlayer, list, seller);
    if (!m_quest.Param().Get().empty()) {
        line = PrerequsityData();
        m_quest.GetPrerequsityData(forCurrentPlayer, seller, line);
        list.Append(line);
    }
    line = PrerequsityData();
    // Null is passed instead of the seller, so the line is worked out for the current player's
    // kingdom, and without the flag it holds only its type.
    AddPriceEntry(forCurrentPlayer, line, nullptr);
    list.Append(line);
    line = PrerequsityData();
    GetMaxCountData(forCurrentPlayer, seller, line);
    list.Append(line);
}

// --- the upgrade logic's questions ------------------------------------------------------------------

void CommodityBuilding::VetoUpgrade(UpgradeCheckEventData& check) const {
    // Only ever clears the allowed flag and never sets it, so a refusal already in the event
    // stands. The enabled flag, the price and the count limit are not asked here.
    const bool forCurrentPlayer = check.interfaceFlag;
    const xEntity::eEntity* building = check.building;
    PrerequisiteInfoList required;
    m_buildings.Describe(forCurrentPlayer, required, building);
    // Only the first building line counts: the upgrade waits for it before the others.
    if (required.Size() > 0 && !required[0].satisfied) check.allowed = false;
    PrerequsityData line;
    m_invention.GetPrerequsityData(forCurrentPlayer, building, line);
    if (!line.satisfied) check.allowed = false;
    m_money.GetPrerequsityData(forCurrentPlayer, building, line);
    if (!line.satisfied) check.allowed = false;
    m_heroes.GetPrerequsityData(forCurrentPlayer, building, line);
    if (!line.satisfied) check.allowed = false;
    m_quest.GetPrerequsityData(forCurrentPlayer, building, line);
    if (!line.satisfied) check.allowed = false;
}

void CommodityBuilding::HandleEvent(const eEvent& event) {
    if (event.Id() == EV_CHECK_UPGRADE) {
        // The answer travels back inside the event's own data, which is handed out as const, hence
        // the cast.
        auto* check = const_cast<UpgradeCheckEventData*>(event.DataAs<UpgradeCheckEventData>());
        if (check && check->building && check->building->RawId() == GetEntityType()) VetoUpgrade(*check);
    } else if (event.Id() == EV_REQUEST_PREREQUISITES) {
        const auto* request = event.DataAs<UpgradePrerequisitesEventData>();
        if (!request || !request->building || !request->prerequisites || request->building->RawId() != GetEntityType()) return;
        // The level is a plain index, so 0 picks the first set. A level outside the list leaves
        // the asker's prerequisites untouched.
        if (request->level >= 0 && request->level < m_upgrades.Size()) *request->prerequisites = m_upgrades[request->level];
    }
}

void CommodityBuilding::OnEntityChanged(const xEntity::xRaw::eId& type) {
    if (const Upgrades* upgrades = Upgrades::FromEntity(type.Entity())) {
        // Stored as one more than the highest upgrade: a maximum of 2 gives 3. A type without
        // upgrades gets 1 below.
        m_maxUpgrade.Set(static_cast<int>(upgrades->GetMaxUpgrade()) + 1);
    } else {
        xConsole::eWriter(xConsole::MODE_ERROR) << "Entity <" << type.Text() << "> have not building upgrades" << xConsole::endl;
        m_maxUpgrade.Set(1);
    }
    // Only a set parameter has its value saved, so without the mark a mission would lose the
    // number.
    if (IsMissionTrading()) m_maxUpgrade.MarkSet();
}

// --- the page ---------------------------------------------------------------------------------------

void CommodityBuilding::UpgradesPage() {
    if (!xDda::SublevelBegin("Upgrades prerequsity")) return;
    for (int index = 0; index < 2 && index < m_upgrades.Size(); ++index) {
        // A closed sublevel is skipped without SublevelEnd, which belongs only to a SublevelBegin
        // that returned true.
        if (!xDda::SublevelBegin(index == 0 ? "1" : "2")) continue;
        m_upgrades[index].EditPage();
        xDda::SublevelEnd();
    }
    xDda::SublevelEnd();
}

void CommodityBuilding::DDA_Handle() {
    // No production time: a bought building is placed at once and its own construction takes the
    // time, so the settings' time is neither shown nor read.
    CommodityEntity::DDA_Handle();
    m_maxUpgrade.DDA_Handle();
    // The limit is shared by all buildings of the type, so only a set value is passed on, and not
    // while a stored page is being handled.
    if (m_maxUpgrade.IsSet() && !IsStoredPageRequest()) {
        if (UpgradesLimitations* limits = UpgradesLimitations::Get()) limits->SetMaxUpLevel(GetEntityType(), m_maxUpgrade.Get());
        xConsole::eWriter(xConsole::MODE_NORMAL) << "changing max upgrade level limitation for building <" << GetEntityType().Text()
                                                 << "> by commodity building " << xConsole::endl;
    }
    if (xDda::SublevelBegin("Prerequesities")) {
        m_buildings.EditPage();
        m_invention.DDA_Handle();
        m_money.MoneyPage();
        m_heroes.DDA_Handle();
        m_quest.DDA_Handle();
        xDda::SublevelEnd();
    }
    UpgradesPage();
    CountHelper();
}

// --- saving -----------------------------------------------------------------------------------------

void CommodityBuilding::Save(xIo::xSdl::eWriter& writer) const {
    // The entity part gets a block of its own, which LoadKey opens again under the same key.
    writer.begb("building_base");
    CommodityEntity::Save(writer);
    writer.endbl();
    SaveBlock(writer, "invention_helper", m_invention);
    SaveBlock(writer, "money_helper", m_money);
    SaveBlock(writer, "heroes_helper", m_heroes);
    SaveBlock(writer, "building_helper", m_buildings);
    SaveBlock(writer, "quest_helper", m_quest);
    SaveBlock(writer, "max_upgrade", m_maxUpgrade);
    for (int index = 0; index < m_upgrades.Size(); ++index) {
        writer.begb("upgrade_prerequsity");
        // Each set carries its index, so loading puts it back in place whatever the order of the
        // blocks.
        writer << index << xIo::xSdl::endl;
        m_upgrades[index].Save(writer);
        writer.endbl();
    }
}

void CommodityBuilding::LoadUpgradeSet(xIo::xSdl::eReader& reader) {
    int index = 0;
    reader >> index;
    // A negative or too large index is dropped before the resize, so a bad number in the data
    // cannot grow the list without bound.
    if (index < 0 || index >= MAX_UPGRADE_SETS) return;
    // Grows just far enough: index 3 in a list of two makes four sets, and index 2 stays at its
    // default until its own block is read.
    if (index >= m_upgrades.Size()) m_upgrades.Resize(index + 1);
    m_upgrades[index].Load(reader);
}

bool CommodityBuilding::LoadKey(const std::string& key, xIo::xSdl::eReader& reader) {
    if (key == "building_base")
        ForEachKeyedBlock(reader, [&](const std::string& inner) { CommodityEntity::LoadKey(inner, reader); });
    else if (key == "invention_helper")
        m_invention.Load(reader);
    else if (key == "money_helper")
        m_money.Load(reader);
    else if (key == "heroes_helper")
        m_heroes.Load(reader);
    else if (key == "building_helper")
        m_buildings.Load(reader);
    else if (key == "quest_helper")
        m_quest.Load(reader);
    else if (key == "max_upgrade")
        m_maxUpgrade.Load(reader);
    else if (key == "upgrade_prerequsity") {
        // The block opens with a bare index instead of a key, so it is read as a list item before
        // the set itself.
        reader.ListItem();
        LoadUpgradeSet(reader);
    }
    else
        return CommodityEntity::LoadKey(key, reader);
    // True also when LoadUpgradeSet dropped the set: the key was this kind's own, so the base must
    // not try it.
    return true;
}

}  // namespace Game::Trading
