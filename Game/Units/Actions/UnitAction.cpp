/*
 * Runs one action of one unit, from the question whether it may start to its effect on the
 * targets. CanStart tests the caster's state and ends in CheckTarget, which accepts and scores the
 * target; Apply gathers the targets, turns them into damage records and either applies these at
 * once or loads them onto missiles. Apply does not repeat CanStart's tests, so a caller that wants
 * them kept asks first. The state held per action is the end of its cool-down and the list of its
 * pets, while the description is only pointed to. Store and Load carry that state through a save
 * and find the description again by name.
 */
#include "Game/Units/Actions/UnitAction.h"

#include <cmath>
#include <string>

#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/Death/Death.h"
#include "Game/Diplomacy/Diplomacy.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/EntityReference.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/Level.h"
#include "Game/EntityExtenders/Mana.h"
#include "Game/Fighting/LogicEffects.h"
#include "Game/Fighting/Weapon.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Units/Actions/ActionsDB.h"
#include "Game/Units/Actions/MissileLaunch.h"
#include "Game/Units/DistanceRules.h"
#include "Game/Units/RolePlayingQueries.h"
#include "Game/Units/Unit.h"
#include "Game/Units/UnitsObserver.h"
#include "Game/Utility/SdlNumbers.h"
#include "engine/core/Debug.h"
#include "engine/core/QuantClock.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::UnitActions {

namespace {

constexpr const char* kHeader = "Game/Units/Actions/UnitAction";
// Mana costs, area radii in the score and saved cool-downs at or below this count as none.
constexpr float kEpsilon = 1e-6f;

// A fatherland the diplomacy does not hold stands in no relation.
bool InRelation(const xEntity::eEntity* a, const xEntity::eEntity* b, int relation) {
    try {
        return Diplomacy::Diplomacy::IsRelationBetween(a, b, relation);
    } catch (const Diplomacy::EKingdomNotFound&) {
        return false;
    }
}

// Own and allied are separate relations, so both are asked. An unknown fatherland answers no to
// each and is therefore neither friend nor enemy.
bool Friendly(const xEntity::eEntity* a, const xEntity::eEntity* b) {
    return InRelation(a, b, Diplomacy::SAME) || InRelation(a, b, Diplomacy::ALLY);
}

bool NeverTest(const xEntity::eEntity*, const xEntity::eEntity*) { return false; }
bool SelfTest(const xEntity::eEntity* caster, const xEntity::eEntity* target) { return caster == target; }
bool AllyUnitTest(const xEntity::eEntity* caster, const xEntity::eEntity* target) {
    return Unit::FromEntity(target) && Friendly(caster, target);
}
bool AllyBuildingTest(const xEntity::eEntity* caster, const xEntity::eEntity* target) {
    return Building::FromEntity(target) && Friendly(caster, target);
}
bool EnemyUnitTest(const xEntity::eEntity* caster, const xEntity::eEntity* target) {
    return Unit::FromEntity(target) && InRelation(caster, target, Diplomacy::ENEMY);
}
bool EnemyBuildingTest(const xEntity::eEntity* caster, const xEntity::eEntity* target) {
    return Building::FromEntity(target) && InRelation(caster, target, Diplomacy::ENEMY);
}

// A type filter may change the record and returns whether it is kept.
bool KeepRecord(DamageRecord&) { return true; }
// A heal takes health away by a negative amount: all of the blow, whatever the target's defence.
bool HealRecord(DamageRecord& record) {
    record.damage = -record.rawDamage;
    return true;
}

// Height is left out: from (0,0,5) to (3,4,0) the distance is 5.
float FlatDistance(const Vec3& a, const Vec3& b) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

// An entity without a death extender counts as living, so it can still be hit.
bool IsDeadUnit(const xEntity::eEntity* entity) {
    const Death* death = GetDeathExtender(entity);
    return death && !death->IsAlive();
}

// Callers take a yes as proof that the other queries are installed too: they call dps,
// magicBlocked and hasPerk without testing the pointers. Whoever installs hasModule has to install
// those with it.
bool HasModule(const xEntity::eEntity* entity) {
    const RolePlayingQueries& rpg = InstalledRolePlayingQueries();
    return rpg.hasModule && rpg.hasModule(entity);
}

// The first weapon of the inventory (the entity has one).
Weapon* FirstWeapon(const xEntity::eEntity* entity) {
    const RolePlayingQueries& rpg = InstalledRolePlayingQueries();
    // Null when no query is installed or the item is not a Weapon; Apply then works with a factor
    // of 1 and one missile.
    return dynamic_cast<Weapon*>(rpg.weapon ? rpg.weapon(entity) : nullptr);
}

}  // namespace

UnitAction::UnitAction() { FillFunctions(); }

UnitAction::UnitAction(const ActionStaticData* staticData) : m_staticData(staticData) { FillFunctions(); }

UnitAction::UnitAction(const UnitAction& other)
    : m_staticData(other.m_staticData), m_coolDownEnd(other.m_coolDownEnd), m_pets(other.m_pets) {
    FillFunctions();
}

// The function tables are not copied, since FillFunctions gives each object the same ones.
UnitAction& UnitAction::operator=(const UnitAction& other) {
    m_staticData = other.m_staticData;
    m_coolDownEnd = other.m_coolDownEnd;
    m_pets = other.m_pets;
    return *this;
}

// The positions are a contract. m_groupTests is indexed like the description's targetGroups, and
// m_typeFilters by the action type as ActionsDB reads it: 1 for attack, 2 for heal, 0 for anything
// else. A new group or type needs its entry here and a wider bound where the tables are used.
void UnitAction::FillFunctions() {
    m_groupTests[0] = NeverTest;
    m_groupTests[1] = SelfTest;
    m_groupTests[2] = AllyUnitTest;
    m_groupTests[3] = AllyBuildingTest;
    m_groupTests[4] = EnemyUnitTest;
    m_groupTests[5] = EnemyBuildingTest;
    m_typeFilters[0] = KeepRecord;
    m_typeFilters[1] = KeepRecord;
    m_typeFilters[2] = HealRecord;
}

const ActionStaticData& UnitAction::Data() const {
    if (m_staticData) return *m_staticData;
    // The report is the fault; an empty description keeps the caller from reading through null.
    xDebug::Error(kHeader, __LINE__, "Static data not set");
    static const ActionStaticData none;
    return none;
}

int UnitAction::GetUsedSkill() const { return Data().usedSkill; }
int UnitAction::GetType() const { return Data().type; }
int UnitAction::GetAlignment() const { return Data().alignment; }

// A pet that finds the list full is not recorded, so no cap counts it and RemovePets does not
// reach it.
void UnitAction::AddPet(xEntity::eEntity* pet) {
    if (pet && !m_pets.Full()) m_pets.Add(eSoftLink<xEntity::eEntity>(pet));
}

// An end of 0 means no cool-down. The action is ready again at the very moment of the end, not one
// later, and the field is then cleared, which is why this is not const.
bool UnitAction::IsCoolingDown() {
    if (m_coolDownEnd == 0) return false;
    if (eQuantImpl::current < m_coolDownEnd) return true;
    m_coolDownEnd = 0;
    return false;
}

void UnitAction::StartCoolDown() {
    m_coolDownEnd = m_staticData ? eQuantImpl::After(m_staticData->coolDown) : 0;
}

float UnitAction::GetCoolDownLeft() const {
    if (m_coolDownEnd == 0 || eQuantImpl::current >= m_coolDownEnd) return 0.0f;
    // The clock counts milliseconds: an end at 5000 seen at 3500 leaves 1.5 seconds.
    return static_cast<float>(m_coolDownEnd - eQuantImpl::current) * 0.001f;
}

// An empty filter accepts any target. Otherwise one shared class is enough, and a target without
// classes fails.
bool UnitAction::MatchesFilter(const xEntity::eEntity* target) const {
    const ActionStaticData& data = Data();
    if (data.filter.empty()) return true;
    const EntityClasses* classes = FindExtender<EntityClasses>(target);
    if (!classes) return false;
    for (const eTag& tag : data.filter)
        if (classes->HasClass(tag)) return true;
    return false;
}

// Go by the return value, not by the score: a caster without a role-playing module is accepted
// with the score still at -1, or -1.5 for an area action.
bool UnitAction::CheckTarget(const xEntity::eEntity* caster, const xEntity::eEntity* target, float& score) const {
    score = -1.0f;
    if (!m_staticData || !MatchesFilter(target)) return false;
    const ActionStaticData& data = *m_staticData;
    bool found = false;
    // One enabled group whose test accepts the pair is enough, and the search stops there.
    for (int group = 0; group < 6 && !found; ++group)
        found = data.targetGroups[static_cast<std::size_t>(group)] && m_groupTests[group](caster, target);
    if (!found) return false;
    // A dps of 10 with a modifier of 2 and three effects scores 60; an area raises that to 90.
    if (HasModule(caster))
        score = InstalledRolePlayingQueries().dps(caster, data.usedSkill) * data.skillMod * static_cast<float>(data.effects.Size());
    if (data.aoeRadius > kEpsilon) score *= 1.5f;
    return true;
}

// A link to a pet that has left the game yields null. Rebuilding the list without such links frees
// their places for new pets and keeps them out of the cap.
void UnitAction::DropGonePets() {
    Pets live;
    for (int i = 0; i < m_pets.Size(); ++i)
        if (m_pets[i].Get()) live.Add(m_pets[i]);
    m_pets = live;
}

// Reads m_staticData unchecked, so the caller must have tested it, as CanStart does. The pets of
// the whole action are counted against each summon's cap: with two alive, a cap of 2 is reached,
// and a cap of 0 never is.
bool UnitAction::PetCapReached() {
    DropGonePets();
    for (int i = 0; i < m_staticData->effects.Size(); ++i) {
        const ActionLogicEffect& effect = m_staticData->effects[i];
        if (effect.kind == ActionLogicEffect::SUMMON && effect.cap > 0 && m_pets.Size() >= effect.cap) return true;
    }
    return false;
}

// The score stays at -1 on each refusal before the last line, because CheckTarget alone sets it.
// Not const, as the cool-down and the pet list are tidied on the way.
bool UnitAction::CanStart(const xEntity::eEntity* caster, const xEntity::eEntity* target, float& score) {
    score = -1.0f;
    if (!m_staticData) return false;
    const ActionStaticData& data = *m_staticData;
    if (IsCoolingDown()) return false;
    if (data.manaCost > kEpsilon) {
        const Mana* mana = Mana::Find(caster);
        if (!mana || mana->GetValue() < data.manaCost) return false;
    }
    // A caster without a Level extender is not held back by the minimum level.
    if (const Level* level = FindExtender<Level>(caster); level && level->GetLevel() < data.minUnitLevel) return false;
    if (PetCapReached()) return false;
    // A target at full health is refused; one without a Health extender passes this test.
    if (data.type == ActionStaticData::HEAL) {
        const Health* health = FindExtender<Health>(target);
        if (health && health->GetValue() >= health->GetMax()) return false;
    }
    const RolePlayingQueries& rpg = InstalledRolePlayingQueries();
    if (HasModule(caster) && rpg.magicBlocked(caster, data)) return false;
    // A buff is refused when the target already has the perk of each effect. One perk it lacks, or
    // one effect without a tag, is enough to go on, and a target without a module is not asked.
    if (data.alignment == ActionStaticData::BUFF) {
        if (HasModule(target)) {
            bool missing = false;
            for (int i = 0; i < data.effects.Size() && !missing; ++i) {
                const ActionLogicEffect& effect = data.effects[i];
                missing = effect.tag.str().empty() || !rpg.hasPerk(target, effect.tag);
            }
            if (!missing) return false;
        }
    }
    // Only melee actions that ask for it are held to their reach, and never against buildings.
    // With centres 5 apart and radii adding up to 2 the gap is 3, so a reach of 2.5 refuses the
    // start.
    if (caster && target && caster != target && !data.ranged && data.trimDistance && !Building::FromEntity(target)) {
        const float gap = FlatDistance(caster->Position(), target->Position()) - GetRadiiSum(caster, target);
        if (gap > GetMeleeReach(caster, target)) return false;
    }
    return CheckTarget(caster, target, score);
}

// Fills `targets` with the caster, units and buildings inside the radius and returns the entity at
// the centre, which ranged actions aim at. A caster without a fatherland gets null and an empty
// list. The relations gathered are the same whatever the action's alignment or target groups.
xEntity::eEntity* UnitAction::CollectAreaTargets(xEntity::eEntity* caster, xEntity::eEntity* target,
                                                 std::vector<xEntity::eEntity*>& targets) const {
    targets.clear();
    const EntityNationality* nationality = EntityNationality::Find(caster);
    if (!nationality || !nationality->HasFatherland()) return nullptr;
    const ActionStaticData& data = Data();
    targets.reserve(AREA_RESERVE);
    // The caster is the centre for self-centred actions and also when there is no target.
    xEntity::eEntity* centreEntity = data.location == ActionStaticData::TARGET && target ? target : caster;
    const Vec3 centre = centreEntity->Position();
    const float radius = data.aoeRadius;
    // An area centred on the caster has distance 0 here, so the caster comes first in the list.
    if ((caster->Position() - centre).Length() < radius) targets.push_back(caster);

    // Exactly at the radius is outside. The scan of the held targets keeps the caster, added
    // above, from being taken again from its kingdom's units.
    auto consider = [&](xEntity::eEntity* candidate) {
        if (!candidate || FlatDistance(candidate->Position(), centre) >= radius) return;
        for (const xEntity::eEntity* held : targets)
            if (held == candidate) return;
        targets.push_back(candidate);
    };
    const Kingdoms* kingdoms = Kingdoms::Get();
    const UnitsObserver* observer = UnitsObserver::Get();
    auto units = [&](int relation) {
        if (!kingdoms || !observer) return;
        for (const auto& kingdom : kingdoms->List()) {
            if (!kingdom) continue;
            int standing = -1;
            // A kingdom the diplomacy does not know is passed over instead of ending the whole
            // search.
            try {
                standing = Diplomacy::GetRelation(nationality->GetFatherland(), kingdom->GetDescriptor()).value;
            } catch (const Diplomacy::EKingdomNotFound&) {
                continue;
            }
            if (standing != relation) continue;
            if (const Utility::EntitySmartVector* list = observer->Units(kingdom->GetDescriptor()))
                for (xEntity::eEntity* unit : *list) consider(unit);
        }
    };
    const BuildingObserver* buildings = BuildingObserver::Get();
    auto buildingsOf = [&](int relation) {
        if (!buildings) return;
        for (xEntity::eEntity* building : buildings->GetBuildings()) {
            const EntityNationality* other = EntityNationality::Find(building);
            if (!other || !other->HasFatherland()) continue;
            try {
                if (nationality->GetRelation(*other) == relation) consider(building);
            } catch (const Diplomacy::EKingdomNotFound&) {
            }
        }
    };
    // The order matters because MakeDamageRecords stops at MAX_RECORDS: in a crowd the own and
    // allied side is kept first and enemy buildings are the first to drop out.
    units(Diplomacy::SAME);
    units(Diplomacy::ALLY);
    buildingsOf(Diplomacy::SAME);
    buildingsOf(Diplomacy::ALLY);
    units(Diplomacy::ENEMY);
    buildingsOf(Diplomacy::ENEMY);
    return centreEntity;
}

// Makes at most one record per target, skipping dead units and those the class filter rejects. The
// limit counts what `records` already holds, so the caller passes an empty list.
void UnitAction::MakeDamageRecords(xEntity::eEntity* caster, const std::vector<xEntity::eEntity*>& targets, float attack,
                                   std::vector<DamageRecord>& records) const {
    const ActionStaticData& data = Data();
    for (xEntity::eEntity* target : targets) {
        if (static_cast<int>(records.size()) >= MAX_RECORDS) break;
        if (IsDeadUnit(target)) continue;
        if (data.effects.Empty() || !MatchesFilter(target)) continue;
        DamageRecord record;
        record.attacker = caster;
        record.target = target;
        for (int i = 0; i < data.effects.Size(); ++i) record.effects.Add(data.effects[i]);
        ComputeDamage(caster, target, attack, data.usedSkill, data.skillMod, record);
        // The type filter comes after ComputeDamage because a heal rewrites the computed figures.
        // The range test keeps a type without a table entry from indexing past the three filters;
        // such an action makes no records.
        if (data.type >= 0 && data.type < 3 && m_typeFilters[data.type](record)) records.push_back(std::move(record));
    }
}

// Returns false, with nothing spent, only when the caster, the target or the caster's inventory is
// missing. Past that point mana and cool-down are charged even if no target yields a record.
bool UnitAction::Apply(xEntity::eEntity* caster, xEntity::eEntity* target, std::vector<xEntity::eEntity*>& missiles) {
    DropGonePets();
    const RolePlayingQueries& rpg = InstalledRolePlayingQueries();
    const bool hasInventory = rpg.hasInventory && rpg.hasInventory(caster);
    if (!caster || !target || !hasInventory) return false;
    const ActionStaticData& data = Data();
    const Weapon* weapon = FirstWeapon(caster);
    // The blow scales with the weapon's time: a frequency factor of 1.2 and a time of 1.5 give
    // 1.8.
    const float attack = GetFrequencyFactor(caster) * (weapon ? weapon->GetTimeDiff() : 1.0f);
    const int missileCount = weapon ? weapon->GetGunsCount() : 1;

    std::vector<xEntity::eEntity*> targets;
    xEntity::eEntity* missileTarget = target;
    if (data.aoeRadius > 0.0f) missileTarget = CollectAreaTargets(caster, target, targets);
    else targets.push_back(target);

    std::vector<DamageRecord> records;
    MakeDamageRecords(caster, targets, attack, records);
    if (!records.empty()) {
        if (data.alignment == ActionStaticData::HARM && weapon)
            for (DamageRecord& record : records)
                for (const eTag& enchant : weapon->GetEnchants()) {
                    // Starting from Full means an enchant without room is dropped instead of
                    // overrunning the array. A perk the record already adds is not added twice:
                    // with enchants A and B on an action that adds B, only A is appended.
                    bool held = record.effects.Full();
                    for (int i = 0; i < record.effects.Size() && !held; ++i)
                        held = record.effects[i].kind == ActionLogicEffect::ADD_PERK && record.effects[i].tag == enchant;
                    if (held) continue;
                    ActionLogicEffect perk;
                    perk.kind = ActionLogicEffect::ADD_PERK;
                    perk.tag = enchant;
                    record.effects.Add(perk);
                }
        // A ranged action applies nothing here: its records travel with the missiles, and without
        // a launch bone none leave. The direct branch takes effect at once and remembers the units
        // it summoned, so the cap can count them.
        if (data.ranged) {
            SpawnMissiles(caster, missileTarget, missileCount, records, data, missiles);
        } else {
            SummonedUnits summoned;
            ApplyRecordList(records, summoned);
            for (int i = 0; i < summoned.Size(); ++i) AddPet(summoned[i]);
        }
    }
    if (data.manaCost > kEpsilon)
        if (Mana* mana = Mana::Find(caster)) mana->SetValue(mana->GetValue() - data.manaCost);
    StartCoolDown();
    return true;
}

// One effect with the flag is enough to send all of the action's live pets away. The list itself
// is left alone; DropGonePets removes the links once the pets are gone.
void UnitAction::RemovePets() {
    if (!m_staticData) return;
    bool removePets = false;
    for (int i = 0; i < m_staticData->effects.Size(); ++i) removePets = removePets || m_staticData->effects[i].removePets;
    if (!removePets) return;
    for (int i = 0; i < m_pets.Size(); ++i)
        if (xEntity::eEntity* pet = m_pets[i].Get()) xEntity::eNotify(Death::NC_LEAVE_GAME).Send(pet);
}

// Writes the time left, not the end, so that the save does not depend on the clock value at
// loading.
void UnitAction::Store(xIo::xSdl::eWriter& writer) const {
    writer["name"] << (m_staticData ? m_staticData->name.str() : std::string()) << xIo::xSdl::endl;
    const float left = GetCoolDownLeft();
    if (left > kEpsilon) writer["cool_down"] << left << xIo::xSdl::endl;
    // The count goes before the ids and Load reads exactly that many, so links to gone pets must
    // be left out of both.
    int live = 0;
    for (int i = 0; i < m_pets.Size(); ++i)
        if (m_pets[i].Get()) ++live;
    if (live == 0) return;
    writer["pets"] << live;
    for (int i = 0; i < m_pets.Size(); ++i)
        if (const xEntity::eEntity* pet = m_pets[i].Get()) writer << xIo::xSdl::hex << pet->ActorId();
    writer << xIo::xSdl::endl;
}

// Keys may come in any order, and a key that is absent leaves its field as it was. A name the data
// base lacks leaves the action without a description, which CanStart refuses.
void UnitAction::Load(xIo::xSdl::eReader& reader, const ActionsDB& actions) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const std::string& key = item.Token();
        if (key == "name") {
            item.consumed = 1;
            std::string name;
            reader >> name;
            m_staticData = actions.Find(eTag(name));
        } else if (key == "cool_down") {
            item.consumed = 1;
            const float left = Utility::ReadFiniteFloat(reader, "cool_down");
            // Saved as whole milliseconds times 0.001, read back to the nearest millisecond; a
            // cool-down past the game clock's last moment ends at that moment.
            m_coolDownEnd = left > 0.0f ? eQuantImpl::AfterSaved(left) : 0;
        } else if (key == "pets") {
            item.consumed = 1;
            int count = 0;
            reader >> count;
            m_pets.Clear();
            if (count > MAX_PETS)
                xDebug::Warning(1, kHeader, __LINE__,
                                "action: more than " + std::to_string(MAX_PETS) + " pets; the rest are passed over");
            // References beyond MAX_PETS are still read, so that the reader ends up behind the
            // whole list. The limit goes by position: a reference that resolves to null uses up
            // its place.
            for (int i = 0; i < count; ++i) {
                xEntity::eEntity* pet = Utility::ReadEntityReference(reader);
                if (pet && i < MAX_PETS && !m_pets.Full()) m_pets.Add(eSoftLink<xEntity::eEntity>(pet));
            }
        }
    });
}

}  // namespace Game::UnitActions
