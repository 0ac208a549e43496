/*
 * Carries a building entity through spawn, construction, upgrades, repair and removal, driven by
 * the notifications its entity receives. Attaching subscribes to them, spawning lays the stamp and
 * sets up the attack points, and each quant works out the state, repairs magic constructions and
 * processes the health. The state is never set by hand: it follows from the under-construction
 * flag, the health percent and the upgrade level, and a change is sent to the building's own
 * entity, which then shows or hides its effects. The member list, cash machine and attack points
 * hang on the same object, and the saving code must keep its keys in step with the loading code.
 */
#include "Game/Buildings/Building.h"
#include "Game/Buildings/DoorPoint.h"
#include "Game/Buildings/GroundDummy.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Game/AI/Attacker.h"
#include "Game/Buildings/BuildingEventData.h"
#include "Game/Buildings/BuildingPiece.h"
#include "Game/Buildings/CastleCashMachine.h"
#include "Game/Buildings/DefaultCashMachine.h"
#include "Game/Buildings/LevelSuffix.h"
#include "Game/Buildings/Upgrades.h"
#include "Game/Death/DeathEventData.h"
#include "Game/Death/DeathNotifies.h"
#include "Game/Death/Deaths/UnitDeath.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/EntityReference.h"
#include "Game/EntityExtenders/EntityToString.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/PrototypeDiff.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/PlayerManagement/BuildingEventEntity.h"
#include "Game/Utility/MultiplayerTunable.h"
#include "Game/Units/FXAttachment.h"
#include "Game/Units/Unit.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/core/QuantClock.h"
#include "engine/core/SetRegistry.h"
#include "engine/dda/Declare.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Placer.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/Notify.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/State.h"

namespace Game {

namespace {
constexpr const char* SOURCE = "Buildings\\Building";
constexpr int DEATH_PHASE_GONE = 7;

// The values of a saved game's {removal} key.
constexpr const char* REMOVAL_ANNOUNCED = "announced";
constexpr const char* REMOVAL_DESTROYED = "destroyed";

void ConsoleError(const std::string& text) { xConsole::eWriter(xConsole::MODE_ERROR) << text << xConsole::endl; }

bool InGameMode() { return xScene::eScene::the && xScene::eScene::the->GameMode(); }

// Returns false and leaves the entity untouched when the event carries no building data, so the
// output means something only after true.
bool ReadBuildingEventEntity(const eEvent& event, xEntity::eEntity*& entity) {
    const auto* data = event.DataAs<BuildingEventData>();
    if (!data || !data->building) return false;
    entity = data->building->Owner();
    return true;
}

}  // namespace

float Building::CanBeAttackedPercent() {
    // The setting is registered on the first call only. The static keeps a reference, so later
    // calls read the value it has then, not a copy from the first call.
    static const xSet::eFloat& percent = RegisterSimulationFloat("zqBuilding_CanBeAttacked", 30.0f);
    return percent;
}
float Building::MagicRepairSpeed() {
    static const xSet::eFloat& speed = RegisterSimulationFloat("zqMagicRepair_Speed", 30.0f);
    return speed;
}
float Building::RepairDeltaMood() {
    static const xSet::eFloat& mood = RegisterSimulationFloat("zqRepair_DeltaMood", 50.0f);
    return mood;
}

Building::Building() : m_members(*this) {
    m_members.reserve(MEMBERS_RESERVE);
    // The players read the building of a building event through this, once a building exists.
    SetBuildingEventEntity(&ReadBuildingEventEntity);
}

// Defined here and not in the header, because the header only forward declares CashMachine and the
// unique_ptr needs the complete type to delete it.
Building::~Building() = default;

eResource* Building::NewObject(unsigned long) const { return new Building; }

Building* Building::FromEntity(const xEntity::eEntity* entity) { return xEntity::Extender<Building>(entity); }

Building* Building::Get(const xEntity::eEntity* entity) {
    Building* building = FromEntity(entity);
    if (!building) ConsoleError("Cannot find 'Building' extender. Check '.def' file for errors");
    return building;
}

// --- state ----------------------------------------------------------------------------------------

float Building::HealthPercent() const {
    const Health* health = FindExtender<Health>(Owner());
    // A building without health, or with a maximum of 0, counts as full. This avoids a division by
    // zero, and such a building spawns already built.
    if (!health || health->GetMax() <= 0.0f) return 100.0f;
    // Multiplied first: 30 of 100 is exactly 30 percent, never a hair above the attack threshold.
    return health->GetValue() * 100.0f / health->GetMax();
}

bool Building::HasHealth() const { return FindExtender<Health>(Owner()) != nullptr; }

int Building::GetCurrentUpgrade() const {
    const Upgrades* upgrades = Upgrades::FromEntity(Owner());
    return upgrades ? upgrades->GetCurrentUpgrade() : 0;
}

float Building::GetBuildingValue() const {
    float value = m_buildingValue;
    // Adds the levels below the current upgrade: with an own value of 40, levels worth 10, 20 and
    // 30 and current upgrade 2, the result is 40 + 10 + 20 = 70. The second bound keeps the index
    // inside the level list.
    if (const Upgrades* upgrades = Upgrades::FromEntity(Owner()))
        for (int i = 0; i < upgrades->GetCurrentUpgrade() && i < upgrades->GetLevelCount(); ++i) value += upgrades->GetLevel(i).buildingValue;
    return value;
}

// A building under construction is not whole even at full health; FinishConstruction has to clear
// the flag first.
bool Building::IsWhole() const { return !m_inBuild && HealthPercent() >= WHOLE_PERCENT; }

bool Building::IsDamaged() const {
    const float percent = HealthPercent();
    // A first construction (in build at upgrade 0) is never damaged, however low its health,
    // because low health is normal there. The range takes in 5 percent and leaves out 95, which
    // already counts as whole.
    return (!m_inBuild || GetCurrentUpgrade() > 0) && percent >= CRITICAL_PERCENT && percent < WHOLE_PERCENT;
}

bool Building::IsHealthCritical() const {
    // Exactly 5 percent is still damaged, not critical, so the two ranges meet without
    // overlapping.
    return FindExtender<Health>(Owner()) && (!m_inBuild || GetCurrentUpgrade() > 0) && HealthPercent() < CRITICAL_PERCENT;
}

BuildingState Building::GetState() const {
    // Upgrading is tested before the damage cases because they can hold at the same time: a
    // building at 50 percent in the middle of an upgrade also satisfies IsDamaged, but must report
    // Upgrading.
    if (IsUpgrading()) return BuildingState::Upgrading;
    if (IsWhole()) return BuildingState::Whole;
    if (IsBuilding()) return BuildingState::Building;
    if (IsDamaged()) return BuildingState::Broken;
    if (IsHealthCritical()) return BuildingState::VeryBroken;
    return BuildingState::None;
}

const xBone::eBone* Building::GetCurrentStructureBone() const { return GetDoorPointBone(Owner()); }

// --- life -----------------------------------------------------------------------------------------

void Building::SendEvent(int id) { eEvent(id, new BuildingEventData(this)).Send(); }

void Building::OnSpawn() {
    // A building placed whole (by a map) is not under construction.
    if (HealthPercent() >= 100.0f) m_inBuild = false;
    // Sent after the under-construction flag is settled, so listeners already see whether the
    // building was placed whole.
    SendEvent(EV_SPAWN_STARTED);
    if (EntityClasses* classes = xEntity::Extender<EntityClasses>(Owner()))
        classes->AddClass(ClassTag(EntityClass::Building));
    m_forcePoints.Init(Owner(), GetCurrentUpgrade());
    CreateStamp();
    // The stored state is normally still None on a fresh building, so this serves one whose state
    // was read from a saved game. A fresh one gets its effects hidden by the state notification of
    // its first quant.
    if (m_state == BuildingState::Building || m_state == BuildingState::Upgrading) ShowEffects(false);
    SendEvent(EV_SPAWN_FINISHED);
}

void Building::CreateStamp() {
    // The flag is saved and loaded, so a building from a saved game does not lay a second stamp
    // and ground dummy. It is set below even when no stamp is named, since the ground dummy is
    // spawned either way.
    if (m_stampSet) return;
    xEntity::eEntity* owner = Owner();
    const xEntity::xRaw::eId stamp(m_stamp);
    if (stamp.Valid()) m_stampEntity.Set(SpawnOnPlaceOf(owner, stamp));
    SpawnGroundDummy(owner);
    m_stampSet = true;
}

void Building::ShowEffects(bool show) {
    if (FXAttachment* effects = FXAttachment::Find(Owner())) effects->ShowAttachments(show);
}

void Building::UpdateAttachmentsForState(BuildingState was, BuildingState now) {
    const auto underConstruction = [](BuildingState state) {
        return state == BuildingState::Building || state == BuildingState::Upgrading;
    };
    // Only the way from construction or upgrade to whole brings the effects back. Going from None
    // or Broken to Whole changes nothing.
    if (now == BuildingState::Whole && underConstruction(was))
        ShowEffects(true);
    else if (underConstruction(now))
        ShowEffects(false);
}

void Building::SetVisibleWithPlaced(xEntity::eEntity* entity, bool visible) {
    if (!entity) return;
    if (const xEntity::xLinkage::ePlacer* placer = xEntity::Placer(entity))
        for (xEntity::eEntity* piece : placer->PlacedEntities())
            if (piece) piece->Visible(visible);
    entity->Visible(visible);
}

void Building::BindCashMachine() {
    const EntityNationality* nationality = EntityNationality::Find(Owner());
    // Without a fatherland at spawn the machine stays unbound here; the fatherland notification in
    // OnNotify binds it later.
    if (m_cashMachine && nationality && nationality->HasFatherland()) m_cashMachine->Bind(nationality->GetFatherland());
}

void Building::UpdateState() {
    const BuildingState state = GetState();
    if (state == m_state) return;
    // The notification takes the old state before the next line overwrites it, and it is sent
    // after the new one is stored, so handlers that ask StoredState get the new state.
    BuildingStateNotify changed(m_state, state);
    m_state = state;
    if (xEntity::eEntity* owner = Owner()) changed.Send(owner);
}

void Building::OnHit(xEntity::eEntity* attacker, float damage) {
    // Without an attacker there is no direction and no origin of the blow: the health is processed
    // with zero vectors and no debris is spawned.
    if (!attacker) {
        OnHealthChanged(Vec3(), Vec3(), -1.0f);
        return;
    }
    OnHealthChanged(attacker->Forward(), attacker->Position(), damage);
    xEntity::eEntity* owner = Owner();
    if (!owner) return;
    // The debris falls where the attacker aims while it has a target, else at the building.
    Vec3 at = owner->Position();
    if (Attacker* aiming = Attacker::FromEntity(attacker); aiming && aiming->GetTarget()) aiming->GetAttackPosition(at, true);
    xEntity::eSpawn(xEntity::xRaw::eId(DEBRIS)).World(owner->World()).Manager(0).Position(at).Entity();
}

void Building::Quant() {
    if (InGameMode()) m_brownie.Update();
    // The state is worked out before the repair and health processing below, so what they change
    // shows in the state at the next quant.
    UpdateState();
    // A building whose removal was announced is no longer repaired, so it cannot heal while it is
    // on its way out. The amount is speed times quant length: at 30 and a delta of 0.1 it is 3.
    if (!m_removalAnnounced && EntityClasses::EntityHasClass(Owner(), eTag("magic_construction")))
        if (Health* health = FindExtender<Health>(Owner())) health->Add(MagicRepairSpeed() * eQuantImpl::delta);
    // The zero vectors mean that no blow is behind this update, only a health that may have
    // changed since the last one.
    OnHealthChanged(Vec3(), Vec3(), -1.0f);
    // Deleted members leave null entries behind until this point, which is why loops over the
    // members test each entry.
    m_members.RemoveNulls();
}

void Building::StartUpgrade(int level) {
    // Only a warning: the upgrade goes ahead. The flag still has its old value here, as it is set
    // at the end.
    if (m_inBuild) xDebug::Warning(1, SOURCE, 1201, "Upgrading of non completely build building!\n");
    // Back to the value a new building starts with, since the set of current pieces is about to
    // grow.
    m_onePieceHealthPercent = -1.0f;
    if (m_staticShown) HideStaticPieces(false);
    // Walk returns a vector of its own, so erasing from the map inside the loop does not disturb
    // the iteration.
    for (xEntity::eEntity* entity : Walk(m_future)) {
        BuildingPiece* piece = BuildingPiece::FromEntity(entity);
        // Pieces up to and including the new level move over: for level 1 those of level 0 and 1
        // leave the future set, and those of level 2 stay in it.
        if (!piece || piece->Level() > level) continue;
        m_future.erase(entity->Id());
        m_current[entity->Id()] = entity;
        // A piece that counts as built fades in at once; any other is also entered in the unbuilt
        // set. Either way it is now a current piece.
        if (piece->IsBuilt())
            piece->StartAppearing();
        else
            m_unbuilt[entity->Id()] = entity;
    }
    // Takes the present percent as already processed, so that the next health update reacts only
    // to changes made after the upgrade began.
    m_lastUpdatedHealthPercent = HealthPercent();
    // Uses the level passed in. Attack points handed out earlier carry their old level, so
    // ReleaseAttackPoint ignores them once the current upgrade has moved on.
    m_forcePoints.Init(Owner(), level);
    m_inBuild = true;
}

void Building::FinishConstruction() {
    for (xEntity::eEntity* entity : Walk(m_current)) {
        BuildingPiece* piece = BuildingPiece::FromEntity(entity);
        // Only scaffolds up to the current upgrade go; those of higher levels and all real pieces
        // stay. A vanishing scaffold leaves the current set at once, while its entity is still
        // fading.
        if (!piece || !piece->IsScaffold() || piece->Level() > GetCurrentUpgrade()) continue;
        piece->StartVanishing();
        m_current.erase(entity->Id());
    }
    // Cleared before the finished level is applied and the event is sent, so code that runs from
    // there sees a built building.
    m_inBuild = false;
    // Lifts the lock set at spawn on an attacker whose base was not built yet.
    if (Attacker* attacker = Attacker::FromEntity(Owner())) attacker->SetLockBits(Attacker::LOCK_BASE_UNBUILT, false);
    if (Upgrades* upgrades = Upgrades::FromEntity(Owner())) upgrades->ApplyFinishedLevel();
    SendEvent(EV_CONSTRUCTION_FINISHED);
}

void Building::AnnounceRemoval() {
    if (m_removalAnnounced) return;
    // Set before sending, so a second call, even one made while the event is handled, does not
    // announce the removal again.
    m_removalAnnounced = true;
    SendEvent(EV_REMOVED);
}

// --- guild ----------------------------------------------------------------------------------------

void Building::Members::OnEntityRemoved(xEntity::eEntity* unit) {
    // Null when the removed member is no Unit, which can happen because SetOwnerGuild enters
    // buildings as members too. The event then carries no owner building, only the entity.
    const Unit* member = Unit::FromEntity(unit);
    eEvent(EV_MEMBER_DELETED, new MemberDeletedEventData(member ? member->OwnerBuilding() : nullptr, unit)).Send();
    (void)m_building;
}

bool Building::AddUnit(xEntity::eEntity* unit) {
    if (!unit) return false;
    m_members.AddUnique(unit);
    if (xEntity::eEntity* owner = Owner()) {
        xEntity::eNotifyEntity added(NC_GUILD_MEMBER_ADDED, unit);
        added.Send(owner);
    }
    return true;
}

bool Building::RemoveGuildUnit(const xEntity::eEntity* unit) { return unit && m_members.Remove(unit); }

// Entries may be null between a member's deletion and the next quant, so they are skipped and do
// not count.
int Building::CountGuildHeroes() const {
    int count = 0;
    for (const xEntity::eEntity* member : m_members)
        if (member && EntityClasses::IsHero(member)) ++count;
    return count;
}

// Null stands both for an entity that is no building and for a building without a guild.
xEntity::eEntity* Building::GetOwnerGuild(const xEntity::eEntity* building) {
    const Building* b = FromEntity(building);
    return b ? b->m_ownerGuild.Get() : nullptr;
}

void Building::SetOwnerGuild(xEntity::eEntity* building, xEntity::eEntity* guild) {
    Building* b = FromEntity(building);
    if (!b) return;
    // The tie has two halves: this link from the building to its guild, and the entry in the
    // guild's member list made by AddUnit below, which also notifies the guild's entity.
    b->m_ownerGuild = guild;
    Building* guildBuilding = FromEntity(guild);
    if (!guildBuilding) {
        ConsoleError("Can't add building in guild. Building extender not found ");
        return;
    }
    guildBuilding->AddUnit(building);
}

// --- money and mood -------------------------------------------------------------------------------

Utils::CashMachine* Building::GetCashMachine(const xEntity::eEntity* entity) {
    // Two failures both end in null: no building extender, reported by Get on the console, and no
    // machine, reported below. Callers have to check the result.
    const Building* building = Get(entity);
    if (!building) return nullptr;
    if (!building->m_cashMachine)
        xDebug::Error(SOURCE, 1802,
                      format("%1% - %2%: expression failed: machine != NULL", Utility::EntityToString(entity),
                             "Cannot find cash machine. Check '.def' file for errors"));
    return building->m_cashMachine.get();
}

void Building::SetCashMachine(const Utils::CashMachine& machine) {
    std::unique_ptr<Utils::CashMachine> clone = machine.Clone();
    // The classes must be copied before the old machine is replaced, because the assignment below
    // destroys it. This lets a machine read by LoadIt keep the accepted classes the building
    // already had.
    if (m_cashMachine) clone->CopyAcceptedClasses(*m_cashMachine);
    m_cashMachine = std::move(clone);
}

void Building::AddRepairMood(const xEntity::eEntity* entity) {
    if (Building* building = Get(entity)) building->m_brownie.AddMood(RepairDeltaMood());
}

void Building::AddRepairMoodAndFactor(const xEntity::eEntity* entity, float x) {
    if (Building* building = Get(entity)) {
        building->m_brownie.AddMood(RepairDeltaMood());
        building->m_brownie.MultiplyFactor(x);
    }
}

void Building::MultiplyMoodFactor(const xEntity::eEntity* entity, float x) {
    if (Building* building = Get(entity)) building->m_brownie.MultiplyFactor(x);
}

// --- attack points --------------------------------------------------------------------------------

std::pair<int, int> Building::FindAttackPoint(const xEntity::eEntity* attacker) {
    struct Candidate {
        int index;
        int locks;
        float distance;
    };
    // Without an attacker the distances are measured from the world origin, so the choice still
    // depends only on positions and locks.
    const Vec3 from = attacker ? attacker->Position() : Vec3{};
    std::vector<Candidate> candidates;
    const std::vector<const xBone::eBone*>& bones = m_forcePoints.Bones();
    candidates.reserve(bones.size());
    // Bounded by both the bones and the counters, because the same index is used in each.
    for (std::size_t i = 0; i < bones.size() && static_cast<int>(i) < m_forcePoints.Count(); ++i) {
        const Vec3 at = bones[i]->WorldPosition();
        const float dx = at.x - from.x;
        const float dy = at.y - from.y;
        // The squared distance over the ground gives the same order as the true one without a
        // square root; height is ignored. An offset of 3 and 4 gives 25.
        candidates.push_back({static_cast<int>(i), m_forcePoints.Counter(static_cast<int>(i)), dx * dx + dy * dy});
    }
    const int level = m_forcePoints.Level();
    if (candidates.empty()) {
        const xEntity::eEntity* owner = Owner();
        ConsoleError(format("Incorrect sorting data \"attack points\" for building \"%1%\", id %2%.",
                            owner ? xEntity::Name(owner) : std::string(), owner ? owner->ActorId() : 0)
                         .str());
        // Index -1 tells the caller that nothing was locked; handing this pair to
        // ReleaseAttackPoint has no effect.
        return {level, -1};
    }
    // Ties keep the bones' order: the same choice on every peer.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        // Fewer locks beat a shorter distance: a free point far away is chosen before a near one
        // with one lock. That spreads the attackers around the building.
        if (a.locks != b.locks) return a.locks < b.locks;
        return a.distance < b.distance;
    });
    const int index = candidates.front().index;
    // Locked before returning, so the next attacker already finds this point more used. The caller
    // gives it back with ReleaseAttackPoint, using the same level and index.
    m_forcePoints.Lock(index);
    return {level, index};
}

void Building::ReleaseAttackPoint(int level, int index) {
    // The index is checked against the current points as well as the level, so a pair from a
    // failed search falls out here.
    if (!IsCurrentUpgrade(level) || index < 0 || index >= m_forcePoints.Count()) return;
    m_forcePoints.Release(index);
}

Vec3 Building::GetRandomAttackPointPosition(int n) const {
    const std::vector<const xBone::eBone*>& bones = m_forcePoints.Bones();
    if (bones.empty()) return Owner() ? Owner()->Position() : Vec3{};
    const int count = static_cast<int>(bones.size());
    // The double remainder keeps negative numbers in range: with 4 bones, n = -1 gives -1, then 3,
    // then 3, and n = 6 gives 2. The empty case returned above, so there is no division by zero.
    return bones[static_cast<std::size_t>(((n % count) + count) % count)]->WorldPosition();
}

// --- notifications --------------------------------------------------------------------------------

void Building::OnNotify(xEntity::eNotify& notify) {
    xEntity::eExtender::OnNotify(notify);
    switch (notify.Code()) {
        // The other cases below depend on these subscriptions, and the brownie gets its entity
        // here, before the first quant can run it.
        case xEntity::NC_Attach::ID:
            Notify(xEntity::NC_Quant::ID);
            Notify(xEntity::NC_Spawn::ID);
            Notify(xEntity::NC_Destroy::ID);
            Notify(EntityNationality::NC_FATHERLAND_CHANGED);
            Notify(NC_DAMAGED);
            Notify(NC_KILLED);
            Notify(NC_GUILD_MEMBER_LEAVES);
            Notify(BuildingStateNotify::ID);
            SetHandler(UnitDeath::EV_PHASE_CHANGED, true);
            m_brownie.SetBuilding(Owner());
            break;
        case xEntity::NC_Spawn::ID:
            OnSpawn();
            BindCashMachine();
            // A tower does not shoot before its base stands.
            if (Attacker* attacker = Attacker::FromEntity(Owner()); attacker && !IsBaseBuilt())
                attacker->SetLockBits(Attacker::LOCK_BASE_UNBUILT, true);
            break;
        case xEntity::NC_Quant::ID:
            // The threshold itself is not enough: at the default of 30 the health must be above 30
            // percent. The flag is never cleared here, so a later drop leaves the building
            // attackable. Quant called directly does not touch it.
            if (!m_canAttack && HealthPercent() > CanBeAttackedPercent()) m_canAttack = true;
            Quant();
            break;
        case xEntity::NC_Destroy::ID: AnnounceRemoval(); break;
        case EntityNationality::NC_FATHERLAND_CHANGED:
            // The new fatherland is taken from the notification itself and not looked up again on
            // the entity.
            if (const auto* changed = dynamic_cast<const FatherlandChangeNotify*>(&notify); changed && m_cashMachine)
                m_cashMachine->Bind(changed->newFatherland);
            break;
        case NC_DAMAGED:
        case NC_KILLED: {
            const auto* hurt = dynamic_cast<const HurtNotify*>(&notify);
            // Hurt and killed take the same path. A notification of another type counts as a hit
            // without an attacker.
            OnHit(hurt ? hurt->attacker : nullptr, hurt ? hurt->amount : 0.0f);
            break;
        }
        case BuildingStateNotify::ID:
            // The building listens to the notification that its own UpdateState sends, which is
            // how its effects follow the state.
            if (const auto* changed = dynamic_cast<const BuildingStateNotify*>(&notify))
                UpdateAttachmentsForState(changed->oldState, changed->newState);
            break;
        case NC_GUILD_MEMBER_LEAVES: {
            const auto* leaving = dynamic_cast<const xEntity::eNotifyEntity*>(&notify);
            if (!leaving) break;
            xConsole::eWriter() << "Removing entity " << Utility::EntityToString(leaving->Other()) << " from "
                                << Utility::EntityToString(Owner()) << xConsole::endl;
            RemoveGuildUnit(leaving->Other());
            break;
        }
        default: break;
    }
}

void Building::HandleEvent(const eEvent& event) {
    if (event.Id() != UnitDeath::EV_PHASE_CHANGED) return;
    const auto* data = event.DataAs<DeathPhaseEventData>();
    // The event names a unit and not its building, so the unit may belong elsewhere;
    // RemoveGuildUnit then finds nothing to remove.
    if (data && data->phase == DEATH_PHASE_GONE) RemoveGuildUnit(data->entity);
}

// --- editor page --------------------------------------------------------------------------------

void Building::CashMachinePage(std::string_view title, Utils::CashMachine& machine) {
    // Indexed by account kind, so the names must stand in the order of the kinds.
    static const char* const KINDS[Utils::CashMachine::KIND_COUNT] = {"tax", "personal"};
    if (!xDda::SublevelBegin(title)) return;
    for (int kind = 0; kind < Utils::CashMachine::KIND_COUNT; ++kind) {
        TreasureKeeper* account = machine.GetAccount(kind);
        // A sublevel needs its end call only when its begin returned true, so skipping here leaves
        // the nesting balanced.
        if (!account || !xDda::SublevelBegin(KINDS[kind])) continue;
        float money = account->Get(TreasureKeeper::MONEY);
        if (Utility::DDAParamFloat("money", &money)) Utility::DDAReadFloat(&money);
        // The edit is made on a local copy and reaches the account only when valid and changed.
        // NaN fails the first test and infinity the second.
        if (money >= 0.0f && std::isfinite(money)) {
            if (money != account->Get(TreasureKeeper::MONEY)) account->Set(TreasureKeeper::MONEY, money);
        } else {
            xDebug::Warning(0, "Buildings\\BuildingLogic", 81, "Invalid value, uses: (value >= 0.0f)");
        }
        xDda::SublevelEnd();
    }
    if (xDda::SublevelBegin("Acceptable cards")) {
        for (int kind = 0; kind < Utils::CashMachine::KIND_COUNT; ++kind) {
            if (!xDda::SublevelBegin(KINDS[kind])) continue;
            const std::vector<eTag>& classes = machine.AcceptedClasses(kind);
            for (std::size_t i = 0; i < classes.size(); ++i) Utility::DDA_StringParam(std::to_string(i), classes[i].str());
            xDda::SublevelEnd();
        }
        xDda::SublevelEnd();
    }
    xDda::SublevelEnd();
}

void Building::DDA_Handle() {
    xEntity::eExtender::DDA_Handle();
    if (xDda::SublevelBegin("Brownie")) xDda::SublevelEnd();
    if (m_cashMachine) CashMachinePage("Cash machine", *m_cashMachine);
    if (!Utility::DDACloseIfDone()) return;
    if (Utility::DDAFunction function("Enum guild entities", xDda::Type<void>()); function) {
        if (Utility::DDAFunctionPopContext())
            for (const xEntity::eEntity* member : m_members)
                if (member) xConsole::eWriter() << "Entity : " << xEntity::Name(member) << xConsole::endl;
    }
    if (Utility::DDAFunction function("Dump state", xDda::Type<void>()); function) {
        if (Utility::DDAFunctionPopContext()) {
            xConsole::eWriter() << "Is building : " << IsBuilding() << xConsole::endl;
            xConsole::eWriter() << "Is built : " << !m_inBuild << xConsole::endl;
            xConsole::eWriter() << "Is upgrading: " << IsUpgrading() << xConsole::endl;
            xConsole::eWriter() << "Current upgrade" << GetCurrentUpgrade() << xConsole::endl;
        }
    }
}

// --- saving ---------------------------------------------------------------------------------------

void Building::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    using xIo::xSdl::endl;
    xEntity::eExtender::Store(writer, prototype);
    writer.begb("brownie") << endl;
    m_brownie.Save(writer);
    writer.endbl();
    writer.begb("force_points") << endl;
    m_forcePoints.Save(writer);
    writer.endbl();
    writer["lastupdatedhealthpercent"] << m_lastUpdatedHealthPercent << endl;
    writer["onepiecebuildhealthpercentprice"] << m_onePieceHealthPercent << endl;
    // The line stays open so that the stamp entity's id can follow the flag; LoadIt checks for the
    // end of the item to learn whether an id is there.
    writer["stampset"] << m_stampSet;
    if (const xEntity::eEntity* stamp = m_stampEntity.Get())
        Utility::StoreEntityIdLine(writer, stamp);
    else
        writer << endl;
    writer["stamp"] << m_stamp << endl;
    if (m_cashMachine) {
        // The block name is the only record of the machine's kind: LoadIt picks the class to
        // create by it.
        writer.begb(m_cashMachine->IsCastle() ? Utils::CastleCashMachine::BLOCK : Utils::DefaultCashMachine::BLOCK)
            << endl;
        m_cashMachine->Save(writer);
        writer.endbl();
    }
    if (const xEntity::eEntity* guild = m_ownerGuild.Get()) Utility::StoreEntityId(writer, "ownerguild", guild);
    // Written in list order, and LoadIt appends in reading order, so the members keep the order in
    // which they joined.
    for (const xEntity::eEntity* member : m_members)
        if (member) Utility::StoreEntityId(writer, "guildentity", member);
    writer["in_build"] << m_inBuild << endl;
    writer["can_attack"] << m_canAttack << endl;
    // A saved game keeps the state the last quant worked out: the loaded game goes on from it as the
    // saved one would have (its brownie runs in the next quant, and nothing hears of a change that
    // did not happen). A level starts without one.
    if (m_state != BuildingState::None && xScene::state.GameSave())
        writer["state"] << static_cast<int>(m_state) << endl;
    // A destroyed building waits out its deletion; the loaded game neither lists it nor announces
    // and counts its removal again. (Destruction always announces the removal.)
    if (m_removalAnnounced && xScene::state.GameSave())
        writer["removal"] << std::string(m_destroyed ? REMOVAL_DESTROYED : REMOVAL_ANNOUNCED) << endl;
}

void Building::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    xIo::xSdl::eReader& reader = it.reader;
    // Each call handles one item of the building's own, chosen by its key, and then passes the
    // iterator to the base class. A new key in Store needs its branch here.
    if (cursor.Accept("brownie")) {
        m_brownie.Load(reader);
    } else if (cursor.Accept("force_points")) {
        m_forcePoints.Load(reader);
    } else if (cursor.AcceptItem("guildentity")) {
        eSoftLink<xEntity::eEntity> member;
        Utility::ReadEntityLink(reader, member);
        // Appended directly and not through AddUnit, so loading sends no notification of a new
        // member.
        m_members.push_back(member.Get());
    } else if (cursor.Accept("lastupdatedhealthpercent")) {
        reader >> m_lastUpdatedHealthPercent;
        const xScene::eManager* manager = xScene::state.CurrentManager();
        // The key can also occur outside a saved game, so the percent counts as restored only
        // while the scene manager is in restore mode.
        m_healthPercentRestored = manager && manager->Mode() == xScene::eManager::MODE_RESTORE;
    } else if (cursor.Accept("onepiecebuildhealthpercentprice")) {
        reader >> m_onePieceHealthPercent;
    } else if (cursor.Accept("stampset")) {
        reader >> m_stampSet;
        if (!reader.End()) Utility::ReadEntityLink(reader, m_stampEntity);
    } else if (cursor.Accept("stamp")) {
        reader >> m_stamp;
    } else if (cursor.Accept("has_static")) {
        m_hasStatic = true;
    } else if (cursor.Accept(Utils::DefaultCashMachine::BLOCK)) {
        Utils::DefaultCashMachine machine;
        machine.Load(reader);
        SetCashMachine(machine);
    } else if (cursor.Accept(Utils::CastleCashMachine::BLOCK)) {
        Utils::CastleCashMachine machine;
        machine.Load(reader);
        SetCashMachine(machine);
    } else if (cursor.Accept("building_value")) {
        reader >> m_buildingValue;
    } else if (cursor.Accept("ownerguild")) {
        Utility::ReadBuildingLink(reader, m_ownerGuild);
    } else if (cursor.Accept("can_attack")) {
        reader >> m_canAttack;
    } else if (cursor.Accept("in_build")) {
        reader >> m_inBuild;
    } else if (cursor.Accept("state")) {
        // Whole and None are passed as the limits for the number before it is cast to the enum.
        m_state = static_cast<BuildingState>(reader.ReadIntIn("state", static_cast<int>(BuildingState::Whole),
                                                              static_cast<int>(BuildingState::None)));
    } else if (cursor.Accept("removal")) {
        std::string removal;
        reader >> removal;
        if (removal != REMOVAL_ANNOUNCED && removal != REMOVAL_DESTROYED)
            reader.Fail("a building's removal is \"announced\" or \"destroyed\", not \"" + removal + "\"");
        // Both words mean that the removal was announced; "destroyed" also marks the building as
        // destroyed. With the flag set, AnnounceRemoval stays silent in the loaded game.
        m_removalAnnounced = true;
        m_destroyed = removal == REMOVAL_DESTROYED;
    } else if (cursor.Accept("version")) {
        reader.GetInt();
    } else {
        // Keys of older saves, read and dropped with their blocks.
        for (const char* old : {"vismanager", "attachedunit", "visitingunit"})
            if (cursor.Accept(old)) break;
    }
    xEntity::eExtender::LoadIt(it);
}

void Building::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    const Building* p = Utility::PrototypeAs<Building>(prototype);
    // Without a building prototype, or when the prototype is this object itself, there is nothing
    // to copy.
    if (!p || p == this) return;
    // Copies settings and construction progress. Members, piece sets, attack points, the computed
    // state and the removal flags are left out, because they belong to one standing building.
    m_lastUpdatedHealthPercent = p->m_lastUpdatedHealthPercent;
    m_onePieceHealthPercent = p->m_onePieceHealthPercent;
    m_stampSet = p->m_stampSet;
    m_stamp = p->m_stamp;
    m_ownerGuild = p->m_ownerGuild.Get();
    m_brownie = p->m_brownie;
    m_hasStatic = p->m_hasStatic;
    m_buildingValue = p->m_buildingValue;
    m_inBuild = p->m_inBuild;
    m_canAttack = p->m_canAttack;
    // Goes through a clone, so the instance owns its machine and does not share accounts with the
    // prototype through the pointer.
    if (p->m_cashMachine) SetCashMachine(*p->m_cashMachine);
}

namespace Utils {

int CountMembersWithRawId(const xEntity::eEntity* entity, const xEntity::xRaw::eId& type) {
    const Building* building = Building::FromEntity(entity);
    if (!building) return 0;
    int count = 0;
    // Compares raw ids, so it counts members of exactly this type; null entries of deleted members
    // are skipped.
    for (const xEntity::eEntity* member : building->GuildMembers())
        if (member && member->RawId() == type) ++count;
    return count;
}

}  // namespace Utils

}  // namespace Game
