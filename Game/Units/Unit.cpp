/*
 * Keeps the state that makes an entity a unit: whether it can be interacted with, whether it is
 * inside a building, which building owns it, and its tax and personal cash cards. Entering and
 * leaving a building switch interaction, steering, safety emission and audibility together and
 * then send an event. The link to the owner building has two sides, the unit's own reference and
 * the building's member list, which SetOwnerBuilding and FindOwnerBuilding update together. The
 * rest pays money into the cards, answers engine notifications, shows the editor page and saves,
 * loads or instances the state.
 */
#include "Game/Units/Unit.h"

#include <cmath>

#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/EntityExtenders/AudibleProperty.h"
#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/EntityReference.h"
#include "Game/EntityExtenders/EntityToString.h"
#include "Game/EntityExtenders/EntityUtilities.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/GuildShopQueries.h"
#include "Game/EntityExtenders/Level.h"
#include "Game/EntityExtenders/Mover.h"
#include "Game/EntityExtenders/PrototypeDiff.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Nationality/RequireFatherland.h"
#include "Game/Units/RolePlayingQueries.h"
#include "Game/Units/SafetyEmitter.h"
#include "Game/Units/UnitControl.h"
#include "Game/Units/UnitEventData.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/dda/Declare.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

namespace {

constexpr const char* SOURCE = "Units/Unit";

void ConsoleError(const string& text) { xConsole::eWriter(xConsole::MODE_ERROR) << text << xConsole::endl; }

string Quoted(const xEntity::eEntity* entity) { return "\"" + (entity ? xEntity::Name(entity) : string("NULL")) + "\""; }
string Id(const xEntity::eEntity* entity) { return entity ? std::to_string(entity->ActorId()) : string("NULL"); }

void SendUnitEvent(int id, xEntity::eEntity* unit, bool flag = false) { eEvent(id, new UnitEventData(unit, flag)).Send(); }

// "<entity> - <what>: expression failed: <expression>" through the error report.
void ReportDataError(const xEntity::eEntity* entity, int line, const char* expression, const string& what) {
    // The line comes from the caller, so the report points at the check that failed and not at
    // this helper.
    xDebug::Error(SOURCE, line,
                  format("%1% - %2%: expression failed: %3%", Utility::EntityToString(entity), what, expression).str());
}

// The card the unit has of that kind (made when missing) takes a copy of `card`.
void TakeCard(std::unique_ptr<Utils::CashCard>& slot, const Utils::CashCard& card) {
    // An existing card is assigned in place, so pointers to it handed out earlier stay valid.
    if (slot) *slot = card;
    else slot = std::make_unique<Utils::CashCard>(card);
}

void StoreCard(xIo::xSdl::eWriter& writer, const char* key, const Utils::CashCard* card) {
    if (!card) return;
    writer.begb(key) << xIo::xSdl::endl;
    card->Save(writer);
    writer.endbl();
}

// A fresh card read in place: a copy would not take the saved keeper id that orders find their
// payer by (the loaded card's registration went with the temporary it was read into).
void LoadCard(xIo::xSdl::eReader& reader, std::unique_ptr<Utils::CashCard>& slot, int kind) {
    auto card = std::make_unique<Utils::CashCard>(kind, 0.0f);
    card->Load(reader);
    slot = std::move(card);
}

void AddToCard(const xEntity::eEntity* unit, Utils::CashCard& card, float amount) {
    // A refused amount ends here as a warning, so when AddMoney splits a sum, trouble with the
    // first card does not keep the second from its half.
    try {
        card.Keeper().Add(TreasureKeeper::MONEY, amount);
    } catch (const TreasureKeeper::ENegativeValue& error) {
        xDebug::Warning(0, SOURCE, __LINE__,
                        format("%1%: %2% not added to its card: %3%", Utility::EntityToString(unit), amount, error.what()));
    }
}

}  // namespace

Unit::Unit() = default;
Unit::~Unit() = default;

Unit* Unit::FromEntity(const xEntity::eEntity* entity) { return xEntity::Extender<Unit>(entity); }

Unit* GetUnit(const xEntity::eEntity* entity) {
    return RequireExtender<Unit>(entity, SOURCE, __LINE__, MissingExtenderText("Unit"));
}

// --- state ---------------------------------------------------------------------------------------------

void Unit::LockInteract() {
    // The lock is a flag and not a counter: a second lock is only logged, and a single
    // UnlockInteract opens it again.
    if (m_canInteract) {
        m_canInteract = false;
        return;
    }
    ConsoleError("Entity {" + Quoted(Owner()) + ", id " + Id(Owner()) + "} try to lock interact twice.");
}

void Unit::UnlockInteract() {
    if (!m_canInteract) {
        m_canInteract = true;
        return;
    }
    ConsoleError("Entity {" + Quoted(Owner()) + ", id " + Id(Owner()) + "} try to unlock interact twice.");
}

void Unit::EnterBuilding() {
    // The test comes before any change, so a repeated call neither locks interaction again nor
    // sends a second event.
    if (m_inBuilding) {
        ConsoleError("Entity " + Quoted(Owner()) + ", id " + Id(Owner()) + " try to enter building twice.");
        return;
    }
    // If interaction is already locked, this logs an error and the entry still goes on.
    LockInteract();
    m_inBuilding = true;
    xEntity::eEntity* owner = Owner();
    AI::DisableMoverSteering(owner);
    if (SafetyEmitter* emitter = SafetyEmitter::Find(owner)) emitter->Disable();
    // The role-playing area may not have installed its answers yet, so the pointer is tested
    // before the call.
    if (const RolePlayingQueries& rpg = InstalledRolePlayingQueries(); rpg.endInBuildingPerks) rpg.endInBuildingPerks(owner);
    AudibleProperty::Set(owner, false);
    // Sent last, when the flag, steering, emitter and audibility have already been switched.
    SendUnitEvent(EV_ENTERED_BUILDING, owner);
}

void Unit::LeaveBuilding() {
    if (!m_inBuilding) {
        ConsoleError("Entity " + Quoted(Owner()) + ", id " + Id(Owner()) + " try to leave building twice.");
        return;
    }
    // Undoes what EnterBuilding switched, apart from the perks: those ended on the way in are not
    // started again here.
    UnlockInteract();
    m_inBuilding = false;
    xEntity::eEntity* owner = Owner();
    AI::EnableMoverSteering(owner);
    if (SafetyEmitter* emitter = SafetyEmitter::Find(owner)) emitter->Enable();
    AudibleProperty::Set(owner, true);
    SendUnitEvent(EV_LEFT_BUILDING, owner);
}

// --- owner building ------------------------------------------------------------------------------------

xEntity::eEntity* Unit::GetOwnerBuilding(const xEntity::eEntity* entity) {
    const Unit* unit = FromEntity(entity);
    return unit ? unit->OwnerBuilding() : nullptr;
}

bool Unit::SetOwnerBuilding(xEntity::eEntity* unitEntity, xEntity::eEntity* building) {
    if (Unit* unit = FromEntity(unitEntity)) {
        unit->m_ownerBuilding.Set(building);
    } else {
        ConsoleError("Can't set owner building " + Quoted(building) + " for entity " + Quoted(unitEntity) +
                     ". \"Unit\" extender not found.");
    }
    // The result is the building's answer from AddUnit, so it tells whether the building took the
    // unit and not whether the unit's own link was set.
    if (Building* extender = Building::FromEntity(building)) return extender->AddUnit(unitEntity);
    ConsoleError("Can't add member entity " + Quoted(unitEntity) + " for building " + Quoted(building) +
                 ". \"Building\" extender not found.");
    return false;
}

// Searches the buildings of the unit's own kingdom. A lord takes the first one of class
// hall_lords. Other units need a building that lists their type: the first that also offers it
// wins at once, otherwise the unit takes the place of the lowest-level hero below its own level.
// Returns false when neither is found.
bool Unit::FindOwnerBuilding() {
    xEntity::eEntity* self = Owner();
    const KingdomDescriptor* fatherland = RequireFatherland(self, SOURCE, __LINE__);
    if (!fatherland) return false;
    // The old link is dropped before the search, so a unit that finds nothing ends without an
    // owner building; without a fatherland the link is left alone.
    m_ownerBuilding.Unlink();

    static const eTag HALL_LORDS("hall_lords");
    const std::string& type = self->RawId().Text();
    xEntity::eEntity* candidate = nullptr;
    xEntity::eEntity* displaced = nullptr;
    // Starts at the unit's own level and falls with each weaker member found, across all the
    // guilds searched. A unit of level 5 that meets heroes of levels 4, 2 and 2 displaces the
    // first of level 2, as equal levels do not replace an earlier choice.
    int referenceLevel = Level::GetEntityLevel(self);
    const BuildingObserver* observer = BuildingObserver::Get();
    const Utility::EntitySmartVector noBuildings;
    // Without an observer the loop runs over the empty list and the search ends with false.
    for (xEntity::eEntity* building : observer ? observer->GetBuildings() : noBuildings) {
        const EntityNationality* side = EntityNationality::Find(building);
        if (!side || !side->HasFatherland() || !(side->GetFatherland() == *fatherland)) continue;
        if (IsLord()) {
            if (!EntityClasses::EntityHasClass(building, HALL_LORDS)) continue;
            candidate = building;
            break;
        }
        const GuildShopQueries& shops = InstalledGuildShopQueries();
        // Until the shop queries are installed, units other than lords find no building.
        if (!shops.listsUnitType || !shops.listsUnitType(building, type)) continue;
        if (shops.offersUnitType && shops.offersUnitType(building, type)) {
            candidate = building;
            // A hero chosen in an earlier guild must be forgotten, or it would be removed although
            // this building takes the unit without displacing anyone.
            displaced = nullptr;
            break;
        }
        const Building* guild = Building::FromEntity(building);
        if (!guild) continue;
        for (xEntity::eEntity* member : guild->GuildMembers()) {
            // Only heroes can be displaced; other members and empty entries do not count.
            if (!member || !EntityClasses::IsHero(member)) continue;
            const int level = Level::GetEntityLevel(member);
            if (level < referenceLevel) {
                displaced = member;
                referenceLevel = level;
                candidate = building;
            }
        }
    }
    if (!candidate) return false;
    if (displaced) {
        // The displaced hero is taken out on both sides, its own link and the guild's list, before
        // the new unit is added.
        if (Unit* hero = FromEntity(displaced)) hero->m_ownerBuilding.Unlink();
        if (Building* guild = Building::FromEntity(candidate)) guild->RemoveGuildUnit(displaced);
    }
    SetOwnerBuilding(self, candidate);
    return true;
}

// --- money ---------------------------------------------------------------------------------------------

Utils::CashCard* Unit::GetTaxCashCard(const xEntity::eEntity* entity) {
    // The entity must have a Unit extender, since the result is used directly. A missing card is a
    // data error instead: it is reported and null is returned.
    Utils::CashCard* card = GetUnit(entity)->TaxCard();
    if (!card) ReportDataError(entity, __LINE__, "card != NULL", "Cannot find tax cash card. Check '.def' file for errors");
    return card;
}

Utils::CashCard* Unit::GetPersonalCashCard(const xEntity::eEntity* entity) {
    Utils::CashCard* card = GetUnit(entity)->PersonalCard();
    if (!card)
        ReportDataError(entity, __LINE__, "card != NULL", "Cannot find personal cash card. Check '.def' file for errors");
    return card;
}

float Unit::GetPersonalMoney(const xEntity::eEntity* entity) {
    const Utils::CashCard* card = GetPersonalCashCard(entity);
    // A missing card counts as 0 money, after GetPersonalCashCard has reported it.
    return card ? card->Keeper().Get(TreasureKeeper::MONEY) : 0.0f;
}

float Unit::GetTaxMoney(const xEntity::eEntity* entity) {
    const Utils::CashCard* card = GetTaxCashCard(entity);
    return card ? card->Keeper().Get(TreasureKeeper::MONEY) : 0.0f;
}

bool Unit::AddMoney(float amount) {
    // False only says that the unit has no card to pay into; no coin is shown then.
    if (!m_taxCard && !m_personalCard) return false;
    if (m_taxCard && m_personalCard) {
        // With both cards each gets half, so 10 becomes 5 and 5; with one card that card gets the
        // full amount.
        const float half = amount * 0.5f;
        AddToCard(Owner(), *m_taxCard, half);
        AddToCard(Owner(), *m_personalCard, half);
    } else {
        AddToCard(Owner(), m_taxCard ? *m_taxCard : *m_personalCard, amount);
    }
    static const eTag HEAD("head_fx_point");
    static const xEntity::xRaw::eId COIN("loot_coin");
    SpawnEntityOnBoneLinked(Owner(), HEAD, COIN, true, false);
    return true;
}

// Only reads the keeper: the money is not taken out of it here, so that is left to the caller.
bool Unit::AddMoneyFromTreasure(const TreasureKeeper& keeper) { return AddMoney(keeper.Get(TreasureKeeper::MONEY)); }

// --- notifications -------------------------------------------------------------------------------------

void Unit::OnNotify(xEntity::eNotify& notify) {
    xEntity::eExtender::OnNotify(notify);
    switch (notify.Code()) {
        case xEntity::NC_Attach::ID:
            // On attach the extender asks for the other notifications it relies on, including
            // those handled in the cases below.
            Notify(xEntity::NC_Dda::ID);
            Notify(xEntity::NC_Spawn::ID);
            Notify(xEntity::NC_Destroy::ID);
            Notify(EntityNationality::NC_FATHERLAND_CHANGING);
            break;
        case xEntity::NC_Spawn::ID: SendUnitEvent(EV_UNIT_APPEARED, Owner()); break;
        // The flag is true only for this event; the other unit events sent here leave it false.
        case xEntity::NC_Destroy::ID: SendUnitEvent(EV_UNIT_GONE, Owner(), true); break;
        case EntityNationality::NC_FATHERLAND_CHANGING:
            // The building is told while the unit's link to it is still set; the link itself is
            // not cleared here.
            if (xEntity::eEntity* building = m_ownerBuilding.Get()) {
                xEntity::eNotifyEntity leaving(NC_LEAVES_OWNER_BUILDING, Owner());
                leaving.Send(building);
            }
            break;
        default: break;
    }
}

// --- editor page ---------------------------------------------------------------------------------------

void Unit::DDA_Handle() {
    xDda::eServer::DDA_Handle();
    // An edit writes the flag alone: steering, safety emission and audibility stay as they are and
    // no event is sent, unlike in EnterBuilding and LeaveBuilding. The same holds for
    // can_interact.
    if (Utility::DDAParamBool("in_building", &m_inBuilding) && UnitPageEditAllowed(Owner(), "in_building"))
        Utility::DDAReadBool(&m_inBuilding);
    if (Utility::DDAParamBool("can_interact", &m_canInteract) && UnitPageEditAllowed(Owner(), "can_interact"))
        Utility::DDAReadBool(&m_canInteract);
    // SublevelEnd belongs only to a SublevelBegin that returned true, hence the early return
    // without it.
    if (!xDda::SublevelBegin("Cash cards")) return;
    if (m_taxCard) CardPage("Tax card", *m_taxCard);
    if (m_personalCard) CardPage("Personal card", *m_personalCard);
    xDda::SublevelEnd();
}

void Unit::CardPage(const char* title, Utils::CashCard& card) {
    if (!xDda::SublevelBegin(title)) return;
    string type = card.Kind() == Utils::CashCard::KIND_TAX ? "tax" : "personal";
    if (Utility::DDAParamString("type", &type)) {
        // The type is for show: whatever is entered is read into a string that is then dropped, so
        // the card keeps its kind.
        string ignored;
        Utility::DDAReadString(&ignored);
    }
    float barrier = card.SatietyBarrier();
    if (Utility::DDAParamFloat("satiety barrier", &barrier) && UnitPageEditAllowed(Owner(), "satiety barrier")) {
        const float value = Utility::DDAGetFloat();
        if (value >= 0.0f) card.SetSatietyBarrier(value);
        else xDebug::Warning(0, SOURCE, __LINE__, "Invalid value, uses: (satiety barrier >= 0.0f)");
    }
    float money = card.Keeper().Get(TreasureKeeper::MONEY);
    if (Utility::DDAParamFloat("money", &money) && UnitPageEditAllowed(Owner(), "money")) {
        const float value = Utility::DDAGetFloat();
        // The comparison alone already refuses NaN but would let infinity through, which isfinite
        // stops.
        if (value >= 0.0f && std::isfinite(value)) card.Keeper().SetAmount(TreasureKeeper::MONEY, value);
        else xDebug::Warning(0, SOURCE, __LINE__, "Invalid value, uses: (money >= 0.0f)");
    }
    if (xDda::SublevelBegin("Classes")) {
        // Edits go to a copy of the list, which is handed back once after the loop and only if an
        // entry changed. Entries are named by index, "0", "1" and so on, and can be renamed but
        // not added or removed.
        std::vector<eTag> classes = card.Classes();
        bool changed = false;
        for (size_t i = 0; i < classes.size(); ++i) {
            string name = classes[i].str();
            if (Utility::DDAParamString(std::to_string(i), &name) && UnitPageEditAllowed(Owner(), "Classes")) {
                Utility::DDAReadString(&name);
                classes[i] = eTag(name);
                changed = true;
            }
        }
        if (changed) card.SetClasses(std::move(classes));
        xDda::SublevelEnd();
    }
    xDda::SublevelEnd();
}

// --- saved form ----------------------------------------------------------------------------------------

void Unit::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    using xIo::xSdl::endl;
    xEntity::eExtender::Store(writer, prototype);
    // The building is written only while the link still leads to an entity.
    if (const xEntity::eEntity* building = m_ownerBuilding.Get()) Utility::StoreEntityId(writer, "owner_building", building);
    // Both flags are written every time, without comparing them with the prototype's.
    writer["in_building"] << m_inBuilding << endl;
    writer["can_interact"] << m_canInteract << endl;
    StoreCard(writer, "taxcashcard", m_taxCard.get());
    StoreCard(writer, "personalcashcard", m_personalCard.get());
    if (!m_lordId.empty()) writer["lord_id"] << m_lordId << endl;
}

void Unit::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    // Three spellings of the link are read, while Store writes only owner_building.
    if (cursor.Accept("owner_building") || cursor.Accept("ownerguild") || cursor.Accept("owner_guild"))
        Utility::ReadBuildingLink(it.reader, m_ownerBuilding);
    else if (cursor.Accept("in_building") || cursor.Accept("inbuilding"))
        m_inBuilding = it.reader.GetBool();
    else if (cursor.Accept("can_interact"))
        m_canInteract = it.reader.GetBool();
    else if (cursor.Accept("taxcashcard"))
        LoadCard(it.reader, m_taxCard, Utils::CashCard::KIND_TAX);
    else if (cursor.Accept("personalcashcard"))
        LoadCard(it.reader, m_personalCard, Utils::CashCard::KIND_PERSONAL);
    else if (cursor.Accept("lord_id"))
        m_lordId = it.reader.GetString();
    // The base gets the iterator on every call, whether or not a key was taken above.
    xEntity::eExtender::LoadIt(it);
}

void Unit::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    const Unit* p = Utility::PrototypeAs<Unit>(prototype);
    // Also guards against a unit that is its own prototype, whose cards would be assigned to
    // themselves.
    if (!p || p == this) return;
    m_inBuilding = p->m_inBuilding;
    m_canInteract = p->m_canInteract;
    // The card is copied, so each unit has money of its own and spending it leaves the prototype's
    // card untouched. Where the prototype has no card, one the unit already has stays. The owner
    // building and lord id are not taken over here.
    if (p->m_taxCard) TakeCard(m_taxCard, *p->m_taxCard);
    if (p->m_personalCard) TakeCard(m_personalCard, *p->m_personalCard);
}

}  // namespace Game
