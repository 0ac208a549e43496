/*
 * Keeps a list per kingdom of the heroes who can be bought back, driven by events. A unit whose
 * death reaches the SOUL phase is either listed or deleted; reaching UNIT_RESURRECTION takes it
 * off its list, and one that is gone or removed is dropped from whichever list holds it. Resurrect
 * checks the price, the payer and the list before it changes anything, and leaves the unlisting to
 * the phase event. Saved lists are merged into the ones already built. Init must run before the
 * events arrive, and Destroy ends them.
 */
#include "Game/Death/GraveManager.h"

#include <algorithm>

#include "Game/Death/DeathEventData.h"
#include "Game/Death/GraveBuildingQueries.h"
#include "Game/Death/Deaths/UnitDeath.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/EntityReference.h"
#include "Game/EntityExtenders/EntitySmartVector.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/EntityExtenders/Level.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/EntityTrading/CommodityPrice.h"
#include "Game/EntityTrading/UnitShopQueries.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Nationality/RequireFatherland.h"
#include "Game/Units/Unit.h"
#include "Game/Units/UnitEventData.h"
#include "Game/Nationality/EntityKingdom.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/core/SetRegistry.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Entity.h"
#include "engine/entity/EntityEvents.h"
#include "engine/io/DiskName.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Scene.h"
#include "engine/script/Arguments.h"
#include "engine/script/Base.h"
#include "engine/script/Console.h"

namespace Game {

namespace {

constexpr const char* GRAVES_SOURCE = "Death/GraveManager";

// Both coefficients are fetched by name on each use, so a price follows their current values.
// RegisterDeath registers the same names with the same defaults; change them in both places
// together.
xSet::eFloat& CostCoefficient1() { return xSet::RegisterFloat("zqResurrectCostCoefficient_1", 0.5f); }
xSet::eFloat& CostCoefficient2() { return xSet::RegisterFloat("zqResurrectCostCoefficient_2", 0.5f); }

// The null test here is what lets the public methods accept a null unit.
bool IsHero(const xEntity::eEntity* entity) { return entity && EntityClasses::IsHero(entity); }

}  // namespace

// --- one kingdom's dead --------------------------------------------------------------------------------

bool GraveManager::KingdomDeadUnits::Contains(const xEntity::eEntity* entity) const {
    return entity && std::any_of(units.begin(), units.end(), [entity](const auto& link) { return link.Get() == entity; });
}

// A link that has lost its entity yields null and would match a null argument, so null is refused
// even when the search finds something.
bool GraveManager::KingdomDeadUnits::Remove(const xEntity::eEntity* entity) {
    const auto found = std::find_if(units.begin(), units.end(), [entity](const auto& link) { return link.Get() == entity; });
    if (!entity || found == units.end()) return false;
    units.erase(found);
    return true;
}

// Appends units without looking for duplicates, since Merge compares them with the live list
// afterwards. A unit that cannot be resolved costs only its own entry; the rest of the block is
// still read.
void GraveManager::KingdomDeadUnits::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        Utility::SdlBlockCursor cursor(item);
        if (cursor.Accept("kingdom")) {
            kingdom.Load(reader);
        } else if (cursor.AcceptItem("unit")) {
            eSoftLink<xEntity::eEntity> unit;
            if (Utility::ReadEntityLink(reader, unit))
                units.push_back(unit);
            else
                xDebug::Warning(0, GRAVES_SOURCE, __LINE__,
                                xIo::xRepository::DiskName(reader.ResourceName()) + ": a dead unit without entity is skipped");
        }
    });
}

void GraveManager::KingdomDeadUnits::Save(xIo::xSdl::eWriter& writer) const {
    writer.begb("kingdom");
    kingdom.Save(writer);
    writer.endbl();
    // A link without an entity has no id to write and is left out, so fewer units may be saved
    // than Count() reports.
    for (const auto& unit : units)
        if (unit.Get()) Utility::StoreEntityId(writer, "unit", unit.Get());
}

// --- the manager ---------------------------------------------------------------------------------------

GraveManager* GraveManager::Get() { return Utility::FindSceneExtender<GraveManager>(); }

const xScene::eExtender::eIR_Info& GraveManager::E_StaticInfo() const { return Utility::SceneExtenderRecord<GraveManager>(); }

// Kingdoms are matched by name. The pointer leads into the vector and holds only until Record
// appends another entry, which may move them all.
GraveManager::KingdomDeadUnits* GraveManager::FindRecord(const KingdomDescriptor& kingdom) {
    for (KingdomDeadUnits& record : m_records)
        if (record.kingdom.GetName() == kingdom.GetName()) return &record;
    return nullptr;
}

GraveManager::KingdomDeadUnits* GraveManager::Record(const KingdomDescriptor& kingdom) {
    if (KingdomDeadUnits* record = FindRecord(kingdom)) return record;
    // With 8 records taken a ninth kingdom gets null, which callers must handle. A record stays
    // when its last hero leaves, so a kingdom with no dead left still occupies its place.
    if (m_records.size() >= MAX_KINGDOMS) return nullptr;
    m_records.emplace_back().kingdom = kingdom;
    return &m_records.back();
}

const GraveManager::KingdomDeadUnits& GraveManager::GetKingdomDeadUnits(const KingdomDescriptor& kingdom) const {
    // One empty record serves every kingdom without an entry, so asking about a kingdom never
    // creates a record for it.
    static const KingdomDeadUnits none;
    for (const KingdomDeadUnits& record : m_records)
        if (record.kingdom.GetName() == kingdom.GetName()) return record;
    return none;
}

// The unit must not be null; callers have passed IsHero first. The returned reference stays good
// while other prices are added, because a std::map does not move its elements on insertion.
const TreasureKeeper& GraveManager::BasePrice(const xEntity::eEntity* unit, const KingdomDescriptor& kingdom) {
    const auto found = m_prices.find(unit->RawId());
    if (found != m_prices.end()) return found->second;
    // The base price of resurrecting a unit type for a kingdom: the hire price of that type in
    // the mission's shops.
    TreasureKeeper price;
    Trading::GetCommodityPrice(price, unit->RawId().Text(), kingdom);
    return m_prices.emplace(unit->RawId(), price).first->second;
}

void GraveManager::AddDeadUnit(xEntity::eEntity* unit) {
    if (!IsHero(unit)) return;
    const KingdomDescriptor* kingdom = RequireFatherland(unit, GRAVES_SOURCE, __LINE__);
    if (!kingdom) return;
    KingdomDeadUnits* record = Record(*kingdom);
    // Tested before the size, so a hero announced twice is left alone even when his list is full;
    // otherwise the second announcement would delete him.
    if (record && record->Contains(unit)) return;
    if (!record || record->units.size() >= MAX_DEAD_UNITS) {
        // No room to keep him for resurrection: he is gone for good.
        xEntity::Delete(unit);
        return;
    }
    record->units.emplace_back(unit);
    // The result is dropped on purpose: the call fills the price cache at the time of death, so a
    // later cost query finds the entry ready.
    BasePrice(unit, *kingdom);
}

// Searches only the record of the unit's present fatherland and never creates one. Forget is the
// wider form.
void GraveManager::RemoveDeadUnit(const xEntity::eEntity* unit) {
    if (!IsHero(unit)) return;
    const KingdomDescriptor* kingdom = RequireFatherland(unit, GRAVES_SOURCE, __LINE__);
    if (KingdomDeadUnits* record = kingdom ? FindRecord(*kingdom) : nullptr) record->Remove(unit);
}

// Goes through all records instead of asking for the fatherland, so it needs nothing from the
// entity but its address. Null and unlisted entities change nothing.
void GraveManager::Forget(const xEntity::eEntity* entity) {
    for (KingdomDeadUnits& record : m_records) record.Remove(entity);
}

// A hero without a fatherland gets the unlimited price too, as there is no kingdom to price him
// for.
TreasureKeeper GraveManager::GetResurrectionCost(const xEntity::eEntity* deadUnit) {
    if (!IsHero(deadUnit)) return TreasureKeeper::Unlimited();
    const KingdomDescriptor* kingdom = RequireFatherland(deadUnit, GRAVES_SOURCE, __LINE__);
    if (!kingdom) return TreasureKeeper::Unlimited();
    // Levels below 1 count as 1; a level of 0 would otherwise make the factor below smaller than
    // that of a level-1 hero.
    const int level = std::max(1, Level::GetEntityLevel(deadUnit));
    const float c2 = CostCoefficient2();
    // With both coefficients at 0.5, a level-5 hero whose hire price is 400 costs 600: 400 x 0.5
    // is 200, and (5 - 1) x 0.5 + 1 is 3.
    return BasePrice(deadUnit, *kingdom).Scaled(CostCoefficient1()).Scaled(static_cast<float>(level - 1) * c2 + 1.0f);
}

// Returns the first match in the list's order, not the nearest one. The kingdom is taken from the
// dead unit, while the buyer matters only to the recruiting test. Null means no building list, no
// unit or no match.
xEntity::eEntity* GraveManager::FindResurrectionBuilding(const xEntity::eEntity* buyer, const xEntity::eEntity* deadUnit) const {
    const GraveBuildingQueries& queries = InstalledGraveBuildingQueries();
    const Utility::EntitySmartVector* buildings = queries.buildings ? queries.buildings() : nullptr;
    if (!buildings || !deadUnit) return nullptr;
    const eTag kingdom = GetEntityKingdom(deadUnit).GetName();
    for (xEntity::eEntity* building : *buildings) {
        const EntityNationality* side = EntityNationality::Find(building);
        // HasFatherland is asked before the fatherland is read, so buildings that belong to nobody
        // are passed over.
        if (!side || !side->HasFatherland() || side->GetFatherland().GetName() != kingdom) continue;
        if (Trading::CanBuildingRecruitUnitType(buyer, building, deadUnit->RawId().Text())) return building;
    }
    return nullptr;
}

// Everything that can refuse comes before the revival: not a hero, no fatherland, too little
// money, not listed. A hero who is alive and unlisted is therefore never charged for.
bool GraveManager::Resurrect(xEntity::eEntity* deadUnit, TreasureKeeper& payer) {
    if (!IsHero(deadUnit)) return false;
    const KingdomDescriptor* kingdom = RequireFatherland(deadUnit, GRAVES_SOURCE, __LINE__);
    if (!kingdom) return false;
    const TreasureKeeper price = GetResurrectionCost(deadUnit);
    if (!payer.CanPay(price)) return false;
    const KingdomDeadUnits* record = FindRecord(*kingdom);
    if (!record || !record->Contains(deadUnit)) return false;
    if (UnitDeath* death = GetUnitDeath(deadUnit)) {
        // The price was copied beforehand and the record is not used after this call, because
        // reviving can take the hero off the list through the phase event.
        death->Revive(false);
        payer -= price;
    }
    return true;
}

// Init and Destroy share this one list of events, so whatever is switched on is also switched off.
void GraveManager::Subscribe(bool on) {
    for (int id : {UnitDeath::EV_PHASE_CHANGED, Unit::EV_UNIT_GONE, xEntity::EVENT_ENTITY_REMOVED}) SetHandler(id, on);
}

void GraveManager::Init() {
    // Touch the tunables so the console knows them before the first price.
    CostCoefficient1();
    CostCoefficient2();
    // Without a scene the world stays null, and the phase events are then not filtered by world.
    m_world = xScene::eScene::the ? &xScene::eScene::the->World() : nullptr;
    Subscribe(true);
}

void GraveManager::Destroy() { Subscribe(false); }

void GraveManager::HandleEvent(const eEvent& event) {
    switch (event.Id()) {
        case UnitDeath::EV_PHASE_CHANGED: {
            const auto* data = event.DataAs<DeathPhaseEventData>();
            // Events of another scene's world must stop here: the SOUL branch would list that
            // scene's hero or delete its unit.
            if (!data || !data->entity || (m_world && data->entity->World() != m_world)) return;
            if (data->phase == UnitDeath::SOUL) {
                if (IsHero(data->entity))
                    AddDeadUnit(data->entity);
                else
                    xEntity::Delete(data->entity);
            } else if (data->phase == UnitDeath::UNIT_RESURRECTION) {
                RemoveDeadUnit(data->entity);
            }
            return;
        }
        case Unit::EV_UNIT_GONE: {
            const auto* data = event.DataAs<UnitEventData>();
            // No world test is needed here or in the removal case below, as Forget compares
            // addresses and an entity of another world is simply not found.
            if (data && data->flag) Forget(data->entity);
            return;
        }
        case xEntity::EVENT_ENTITY_REMOVED: {
            const auto* data = event.DataAs<xEntity::eEntityEventData>();
            if (data) Forget(data->Entity());
            return;
        }
        default: return;
    }
}

void GraveManager::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xScene::eExtender::Store(writer, prototype);
    // Records without units are written too, so their kingdoms take up places again after a load.
    for (const KingdomDeadUnits& record : m_records) {
        writer.begb("kingdom_dead_units");
        record.Save(writer);
        writer.endbl();
    }
}

// Goes on from what the list already holds. With 30 heroes listed and five new ones saved, the
// first two are added, the third meets the limit of 32, and one warning covers the rest. Units
// that do not fit are left out of the list but not deleted.
void GraveManager::Merge(const KingdomDeadUnits& saved, const std::string& resource) {
    KingdomDeadUnits* record = Record(saved.kingdom);
    if (!record) {
        xDebug::Warning(0, GRAVES_SOURCE, __LINE__,
                        format("%1%: the dead of kingdom \"%2%\" are skipped: no room for more than %3% kingdoms", resource,
                               xIo::xSdl::QuotedPrefix(saved.kingdom.GetName().str()), MAX_KINGDOMS));
        return;
    }
    for (const auto& unit : saved.units) {
        // Heroes already listed are skipped before the limit is tested, so a full list that holds
        // all the saved heroes raises no warning.
        if (record->Contains(unit.Get())) continue;
        if (record->units.size() >= MAX_DEAD_UNITS) {
            xDebug::Warning(0, GRAVES_SOURCE, __LINE__,
                            format("%1%: dead units of kingdom \"%2%\" past %3% are skipped", resource,
                                   xIo::xSdl::QuotedPrefix(saved.kingdom.GetName().str()), MAX_DEAD_UNITS));
            return;
        }
        record->units.push_back(unit);
    }
}

void GraveManager::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    if (cursor.AcceptItem("kingdom_dead_units")) {
        // The block is read into a temporary first, because the record it belongs to is known only
        // once its kingdom has been read.
        KingdomDeadUnits saved;
        saved.Load(it.reader);
        Merge(saved, it.reader.ResourceName());
    }
    xScene::eExtender::LoadIt(it);
}

// --- console -------------------------------------------------------------------------------------------

int eAtom_zqDumpGraveManagerSize::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    // This is the fixed size of the object itself; the memory behind its lists and its price cache
    // is not counted.
    xConsole::eWriter(xConsole::MODE_NORMAL) << "Grave manager size == " << std::to_string(sizeof(GraveManager)) << " bytes "
                                             << xConsole::endl;
    return 0;
}

int eAtom_zqDumpGraveManager::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    const GraveManager* manager = GraveManager::Get();
    if (!manager) return 0;
    for (const GraveManager::KingdomDeadUnits& record : manager->Records())
        for (const auto& link : record.units) {
            const xEntity::eEntity* unit = link.Get();
            const EntityNationality* nationality = EntityNationality::Find(unit);
            // A link without an entity prints NULL for both name and kingdom, while a unit without
            // a nationality prints an empty kingdom.
            const string name = unit ? xEntity::Name(unit) : string("NULL");
            const string kingdom = !unit ? string("NULL") : nationality ? nationality->GetFatherland().GetName().str() : string();
            xConsole::eWriter(xConsole::MODE_NORMAL) << "Unit {name = " << name << ", nationality = " << kingdom << "}"
                                                     << xConsole::endl;
        }
    return 0;
}

// The console is given functions that make a new atom on each call, not finished objects.
void RegisterGraveCommands() {
    xConsole::StaticBase().AtomRegister("zqDumpGraveManagerSize", []() -> xScript::eAtom* { return new eAtom_zqDumpGraveManagerSize; });
    xConsole::StaticBase().AtomRegister("zqDumpGraveManager", []() -> xScript::eAtom* { return new eAtom_zqDumpGraveManager; });
}

}  // namespace Game
