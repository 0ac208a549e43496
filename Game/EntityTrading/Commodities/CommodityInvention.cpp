/*
 * Turns an invention's data base record into a commodity and steers its research through the
 * order's life. Setting, editing or loading the invention runs Derive, which refreshes the
 * research time and the building requirement; the price is looked up again at each query. The
 * order hooks share the linked seller: starting and activating an order record it, and cancelling
 * relies on it because that hook is given no seller.
 */
#include "Game/EntityTrading/Commodities/CommodityInvention.h"

#include <exception>
#include <string>

#include "Game/Buildings/Building.h"
#include "Game/Inventions/Inventions.h"
#include "Game/Inventions/InventionsDB.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Trading {

namespace {

// Null means either that no data base exists or that it lacks the invention; callers treat both
// alike.
const InventionInfo* FindInventionInfo(const eTag& invention) {
    const InventionsDB* db = InventionsDB::Instance();
    return db ? db->Find(invention) : nullptr;
}

}  // namespace

CommodityInvention::CommodityInvention() : m_invention("invention", eTag(), &GetInventions) {}

CommodityInvention::~CommodityInvention() { m_seller.Unlink(); }

// Must run after each change of the invention, since the two derived values are cached. An
// invention asking for level 2 of a building type "workshop" gives the text "workshop_2"; without
// a record the research time is 0.
void CommodityInvention::Derive() {
    const InventionInfo* info = FindInventionInfo(m_invention.Get());
    m_researchTime = info ? info->time : 0.0f;
    if (info) m_buildings.SetBuildings(info->building.Text() + "_" + std::to_string(info->buildingLevel));
}

void CommodityInvention::SetInvention(const eTag& invention) {
    m_invention.Set(invention);
    Derive();
}

void CommodityInvention::DDA_Handle() {
    Commodity::DDA_Handle();
    m_invention.DDA_Handle();
    Derive();
}

void CommodityInvention::GetPrice(TreasureKeeper& price, const KingdomDescriptor&, const xEntity::eEntity*) const {
    if (const InventionInfo* info = FindInventionInfo(m_invention.Get())) {
        price = info->cost;
        return;
    }
    price = TreasureKeeper::Zero();
}

bool CommodityInvention::IsAvailable(bool, const xEntity::eEntity* seller) const {
    const Inventions* inventions = Inventions::Get();
    // An invention the data base lacks can never start; asking the inventions would report it.
    if (!inventions || !FindInventionInfo(m_invention.Get())) return false;
    // The unlimited payer keeps the cost out of this answer, so a false result never means that
    // gold is short.
    return inventions->CanInvent(m_invention.Get(), Building::FromEntity(seller), TreasureKeeper::Unlimited());
}

// Rests on the building text set by Derive.
bool CommodityInvention::IsEnabled() const { return Commodity::IsEnabled() && m_buildings.IsAchievable(); }

void CommodityInvention::GetBuildingData(PrerequsityData& entry, const xEntity::eEntity* entity) const {
    const InventionInfo* info = FindInventionInfo(m_invention.Get());
    if (!info) return;
    entry.type = PT_BUILDING;
    entry.name = info->building.Text();
    entry.value = static_cast<float>(info->buildingLevel);
    // The null test guards the building lookup. The line counts as met only if the whole start
    // test passes, not merely the building's type and level.
    entry.satisfied = entity && Building::FromEntity(entity) && IsAvailable(false, entity);
}

void CommodityInvention::GetPrerequisites(bool forCurrentPlayer, PrerequisiteInfoList& list, const xEntity::eEntity* seller) const {
    // The list must have both slots before they are filled by index below.
    list.Resize(2);
    AddPriceEntry(forCurrentPlayer, list[0], nullptr);
    GetBuildingData(list[1], seller);
}

// --- the research of an order -----------------------------------------------------------------------

bool CommodityInvention::LinkSeller(xEntity::eEntity* seller) {
    if (!seller || !Building::FromEntity(seller)) return false;
    // Linking is skipped when the same seller is already held, as happens when an order is started
    // and then activated at one building.
    if (m_seller.Get() != seller) m_seller = seller;
    return true;
}

void CommodityInvention::OnOrderStarted(xEntity::eEntity*, xEntity::eEntity* seller) { LinkSeller(seller); }

void CommodityInvention::OnOrderActivated(xEntity::eEntity*, xEntity::eEntity* seller) {
    if (!LinkSeller(seller)) {
        // Drops a seller left from an earlier call, so a later cancel is not directed at that
        // building.
        m_seller.Unlink();
        return;
    }
    // An exception from starting the research is logged and stops here, so it does not reach the
    // code that activated the order.
    try {
        if (Inventions* inventions = Inventions::Get()) inventions->InventFree(m_invention.Get(), Building::FromEntity(m_seller.Get()));
    } catch (const std::exception& error) {
        xConsole::eWriter(xConsole::MODE_ERROR) << SOURCE << "(109)" << " handled exception. Message: " << error.what() << xConsole::endl;
    }
}

void CommodityInvention::OnOrderCancelled() {
    // Uses the seller linked when the order was started or activated.
    if (Inventions* inventions = Inventions::Get()) inventions->Cancel(m_invention.Get(), Building::FromEntity(m_seller.Get()));
}

// --- saving -----------------------------------------------------------------------------------------

void CommodityInvention::Save(xIo::xSdl::eWriter& writer) const {
    SaveBaseBlock(writer, "invention_base");
    SaveBlock(writer, "invention_id", m_invention);
}

bool CommodityInvention::LoadKey(const std::string& key, xIo::xSdl::eReader& reader) {
    if (key == "invention_base") {
        LoadBaseBlock(reader);
        return true;
    }
    if (key != "invention_id") return false;
    m_invention.Load(reader);
    // The research time and building text are not in the save, so they are rebuilt as soon as the
    // invention is read.
    Derive();
    return true;
}

}  // namespace Game::Trading
