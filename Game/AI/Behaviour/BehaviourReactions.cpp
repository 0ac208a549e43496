// How a behaviour reacts between its thinks: to the notifications other extenders send (attacks,
// damage, party alarms, death and revival, a change of kingdom, leaving the game), to the start
// and end of a fight, to fear (safety mode, the flight to a safety building) and to knock-backs and
// stuns (locks), and to the dissolution of its party.
#include "Game/AI/Behaviour/Behaviour.h"

#include "Game/AI/AITunables.h"
#include "Game/AI/Deadline.h"
#include "Game/AI/Parts/PartsObserver.h"
#include "Game/AI/Parts/PartyEventData.h"
#include "Game/AI/Task/TaskRegistry.h"
#include "Game/AI/Tasks/GoSafetyBuildingStaticParams.h"
#include "Game/Buildings/Building.h"
#include "Game/Death/DeathNotifies.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/Mover.h"
#include "Game/InventoryItems/Bottle/Elixir.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Nationality/RequireFatherland.h"
#include "Game/RPG/ZQInventory.h"
#include "Game/Sound/UnitVoice.h"
#include "Game/Units/Unit.h"
#include "Game/animation/AnimationNotifies.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"

namespace Game::AI {

namespace {

// Passed as the source name together with a number that differs at each call, which tells the
// calls apart.
constexpr const char* REACTIONS_SOURCE = "ai/behaviour/Behaviour";
constexpr unsigned NC_SPAWNED_BY_SPAWNER = 71;
// A hero this hurt calls for help unless it drinks a health potion instead.
constexpr float HELP_HEALTH_PERCENT = 60.0f;

// Goes by the type of the notification, not by its code, so one helper serves attack, damage and
// party alarms. A type that carries no attacker gives null, which callers must expect.
xEntity::eEntity* AttackerOf(const xEntity::eNotify& notify) {
    if (const auto* carried = dynamic_cast<const xEntity::eNotifyEntity*>(&notify)) return carried->Other();
    if (const auto* hurt = dynamic_cast<const HurtNotify*>(&notify)) return hurt->attacker;
    if (const auto* relayed = dynamic_cast<const FlagHurtNotify*>(&notify)) return relayed->attacker;
    return nullptr;
}

// Speaks for heroes other than clerics and priests. The test of the maximum protects the division
// below it. With 45 of 80 health the share is 56.25 percent and the call goes on; with 60 of 80 it
// is 75 and nothing happens. Exactly 60 percent still counts as hurt.
void CallForHelpIfHurt(xEntity::eEntity* owner) {
    if (!EntityClasses::IsHero(owner) || EntityClasses::IsCleric(owner) || EntityClasses::IsPriest(owner)) return;
    const Health* health = FindExtender<Health>(owner);
    if (!health || health->GetMax() <= 0.0f) return;
    if (health->GetValue() / health->GetMax() * 100.0f > HELP_HEALTH_PERCENT) return;
    // A hero low enough to drink ("zqHealth_MinPercent") helps itself with a potion it carries.
    if (!Health::UsePotionIfLow(owner)) Sound::NotifyPlayerUnitVoice(owner, eTag("help"));
}

// Units without a mover are passed over. Fights and panic start with speed mode 1, and the end of
// a fight restores 0.
void StopMover(xEntity::eEntity* owner, int speedMode) {
    if (eIMover* mover = FindMover(owner)) {
        mover->IdleAgainStopMoving();
        mover->SetSpeedMode(speedMode);
    }
}

}  // namespace

// Returns true for each code listed here, even when a locked or dead unit ignores it, and false
// for the rest.
bool Behaviour::React(xEntity::eNotify& notify) {
    // Taken once, before any case changes the task or the lock. A knock-back or a stun each keeps
    // a bit in m_lock, so either one makes the unit deaf to the cases that ask for it.
    const bool free = m_lock == 0 && OwnerAlive();
    switch (notify.Code()) {
        case NC_ACTION_ENDED:
            if (free) m_isForce = true;
            return true;
        case NC_KINGDOM_CHANGING: {
            // If the notification has another type, null is passed on and OnKingdomChanging falls
            // back to the unit's present kingdom.
            const auto* change = dynamic_cast<const FatherlandChangeNotify*>(&notify);
            OnKingdomChanging(change ? &change->oldFatherland : nullptr);
            return true;
        }
        case NC_KINGDOM_CHANGED: OnKingdomChanged(); return true;
        case NC_ATTACKED:
            if (free) ReactToAttacker(false, false, AttackerOf(notify));
            return true;
        case NC_DAMAGED:
            if (!free) return true;
            CallForHelpIfHurt(Owner());
            // A negative amount brings no reaction to an attacker, while 0 does. A damage
            // notification that is not a HurtNotify has no amount to test and counts as damage.
            if (const auto* hurt = dynamic_cast<const HurtNotify*>(&notify); !hurt || hurt->amount >= 0.0f)
                ReactToAttacker(true, false, AttackerOf(notify));
            return true;
        case NC_PROTECTEE_ATTACKED:
            // Handled like damage to the unit itself, not as a relayed alarm, so its own party is
            // alerted too. Without an attacker nothing is done.
            if (xEntity::eEntity* attacker = AttackerOf(notify)) ReactToAttacker(true, false, attacker);
            return true;
        case NC_SPAWNED_BY_SPAWNER: OnSpawnedBySpawner(); return true;
        case NC_DIE_AT_ONCE:
        case NC_KILLED:
            ResetCurrentTask();
            if (m_isSafetyMode) LeaveSafetyMode();
            if (GetPartyId() != -1) {
                // The unit leaves the party's member list, but its party id and rank are kept:
                // NC_REVIVED needs both to let it join again in the same place.
                const KingdomDescriptor* kingdom = RequireFatherland(Owner(), REACTIONS_SOURCE, 1240);
                if (PartsObserver* parts = PartsObserver::Get(); parts && kingdom) parts->LeaveParty(GetPartyId(), *kingdom, Owner());
            }
            return true;
        case NC_REVIVED:
            m_isForce = true;
            if (GetPartyId() != -1) {
                const KingdomDescriptor* kingdom = RequireFatherland(Owner(), REACTIONS_SOURCE, 1262);
                if (PartsObserver* parts = PartsObserver::Get(); parts && kingdom)
                    parts->JoinParty(GetPartyId(), *kingdom, Owner(), GetPartyRank());
            }
            return true;
        case NC_LEAVE_GAME: Lock(); return true;
        case NC_PARTY_MEMBER_DAMAGED:
        case NC_PARTY_MEMBER_ATTACKED:
            // The relayed flag stops alarms from echoing. If A is hit and alerts B, B reacts to
            // the attacker but does not alert A in turn.
            if (free) ReactToAttacker(notify.Code() == NC_PARTY_MEMBER_DAMAGED, true, AttackerOf(notify));
            return true;
        default: return false;
    }
}

// The party is left in the kingdom the unit is leaving.
void Behaviour::OnKingdomChanging(const KingdomDescriptor* oldKingdom) {
    ResetCurrentTask();
    m_isForce = true;
    if (Unit* unit = Unit::FromEntity(Owner())) {
        // The building strikes the unit off before the unit lets go of the building, as the link
        // is what leads to it. The flag is set only for a unit that had an owner building.
        if (xEntity::eEntity* home = unit->OwnerBuilding()) {
            if (Building* building = Building::FromEntity(home)) building->RemoveGuildUnit(Owner());
            unit->ReleaseOwnerBuilding();
            m_seekOwnerBuilding = true;
        }
    }
    if (GetPartyId() != -1) {
        const KingdomDescriptor* kingdom = oldKingdom ? oldKingdom : RequireFatherland(Owner(), REACTIONS_SOURCE, 1190);
        if (PartsObserver* parts = PartsObserver::Get(); parts && kingdom) parts->LeaveParty(GetPartyId(), *kingdom, Owner());
        // Cleared after LeaveParty, which needs the old id, and cleared even when there was no
        // observer or kingdom to leave through.
        SetPartyId(-1);
        SetPartyRank(-1);
    }
}

// The owner building is sought once the new kingdom is the unit's own.
void Behaviour::OnKingdomChanged() {
    // A unit that had no owner building before the change does not look for one now. The flag is
    // dropped before the search, so one change leads to one search.
    if (!m_seekOwnerBuilding) return;
    m_seekOwnerBuilding = false;
    if (Unit* unit = Unit::FromEntity(Owner())) unit->FindOwnerBuilding();
}

// Records the attacker, alerts the party unless the news came from it, then offers the attack to
// the current task. If the task handles it, m_fighter stays set for it; otherwise m_fighter is
// emptied and OnAttacked decides. A null attacker alerts nobody but still reaches the task or
// OnAttacked.
void Behaviour::ReactToAttacker(bool byDamage, bool relayed, xEntity::eEntity* attacker) {
    if (attacker) {
        m_fighter.Set(attacker);
        if (!relayed) NotifyPartyOfAttack(byDamage, attacker);
    }
    if (Task* task = GetCurrentTask(); task && task->HandleAttack(attacker)) return;
    m_fighter.Set(nullptr);
    OnAttacked(attacker);
}

void Behaviour::NotifyPartyOfAttack(bool byDamage, xEntity::eEntity* attacker) {
    if (GetPartyId() == -1) return;
    const KingdomDescriptor* kingdom = RequireFatherland(Owner(), REACTIONS_SOURCE, 1320);
    PartsObserver* parts = PartsObserver::Get();
    if (!parts || !kingdom) return;
    for (const auto& [member, rank] : parts->Members(GetPartyId(), *kingdom)) {
        // The unit needs no alarm about itself, and members with rank -1, the value for no rank,
        // are left out.
        if (member == Owner() || rank == -1) continue;
        // Each member gets its own notification. Its code keeps the difference between damage and
        // a mere attack, which React turns back into byDamage.
        xEntity::eNotifyEntity alarm(byDamage ? NC_PARTY_MEMBER_DAMAGED : NC_PARTY_MEMBER_ATTACKED, attacker);
        alarm.Send(member);
    }
}

void Behaviour::StartFight(xEntity::eEntity* target) {
    // Animation and movement are touched only on a living unit, but the mode and target below are
    // set in either case. StopFight follows the same split.
    if (OwnerAlive()) {
        Animation::SubsetRequestNotify(eTag("FIGHT")).Send(Owner());
        StopMover(Owner(), 1);
    }
    m_isAttackMode = true;
    m_attackTarget.Set(target);
}

void Behaviour::StopFight() {
    if (OwnerAlive()) {
        ResetAnimationState(GetCurrentMotive());
        StopMover(Owner(), 0);
        Animation::AnimationRequestNotify(eTag("idle")).Send(Owner());
    }
    m_isAttackMode = false;
    m_attackTarget.Set(nullptr);
}

void Behaviour::EnterSafetyMode() {
    // A unit under orders does not panic, and neither does a locked one.
    if (m_isLockSafetyMode || m_currentStrategy == GOLEM) return;
    if (OwnerAlive()) {
        // The old task is dropped first, so that the flight can become the current task.
        ResetCurrentTask();
        Animation::SubsetRequestNotify(eTag("PANIC")).Send(Owner());
        StopMover(Owner(), 1);
        FleeToSafetyBuilding();
    }
    m_isSafetyMode = true;
    // Runs anew on each entry: a second fright during safety mode pushes the deadline back.
    m_safetyTimer = DeadlineIn(BehaviourSafetyTimer().Get());
}

void Behaviour::FleeToSafetyBuilding() {
    // Taken from the everyday strategy whatever strategy is current. If the task is missing or its
    // proposal fails, no flight starts, yet EnterSafetyMode still turns the mode on.
    Task* task = FindTask(EVERYDAY, TaskRegistry::GetIdByName("GoSafetyBuildingFearTask"));
    if (!task) return;
    const GoSafetyBuildingStaticParams params(false, false);
    if (!Task::ProposeAndApply(*task, &params)) return;
    // The dynamic parameters are handed over before the task becomes current, so it starts with
    // them.
    if (const DynamicParams* dynamic = GetDynamicParams()) task->SetDynamicParams(dynamic);
    SetCurrentTaskIfAlive(task);
}

void Behaviour::LeaveSafetyMode() {
    // While the lock flag is set, both the mode and its deadline stay as they are.
    if (m_isLockSafetyMode) return;
    // During a fight the animation state is left alone, so that leaving safety mode does not
    // disturb the fighting stance.
    if (OwnerAlive() && !m_isAttackMode) ResetAnimationState(GetCurrentMotive());
    m_safetyTimer = 0;
    m_isSafetyMode = false;
}

void Behaviour::RefreshSafetyParams() {
    if (!m_isSafetyMode) return;
    const DynamicParams* dynamic = GetDynamicParams();
    if (!dynamic) return;
    if (Task* task = FindTask(EVERYDAY, TaskRegistry::GetIdByName("GoSafetyBuildingTask"))) task->SetDynamicParams(dynamic);
}

bool Behaviour::UseElixir() {
    const ZQInventory* inventory = ZQInventory::FromEntity(Owner());
    if (!inventory) return false;
    // Walks the lists in order and drinks the first elixir that allows it, then returns at once,
    // so one call uses up at most one.
    for (int list = 0; list < ZQInventory::LISTS; ++list)
        for (int i = 0; i < inventory->Count(list); ++i)
            if (auto* elixir = dynamic_cast<Elixir*>(inventory->Item(list, i)); elixir && elixir->CanDrink()) {
                elixir->Drink();
                return true;
            }
    return false;
}

// --- locks ---------------------------------------------------------------------------------------

void Behaviour::Lock() {
    ResetCurrentTask();
    // Makes EnterSafetyMode and LeaveSafetyMode return early until Unlock clears it.
    m_isLockSafetyMode = true;
    // The unit gets no quant notifications while locked; Unlock must turn them on again.
    NotifyEnable(xEntity::NC_Quant::ID, false);
    if (eIMover* mover = FindMover(Owner())) mover->IdleAgainStopMoving();
    if (GetPartyId() != -1) {
        const KingdomDescriptor* kingdom = RequireFatherland(Owner(), REACTIONS_SOURCE, 1400);
        if (PartsObserver* parts = PartsObserver::Get(); parts && kingdom) parts->GetPartyLeader(GetPartyId(), *kingdom);
    }
}

void Behaviour::Unlock() {
    m_isLockSafetyMode = false;
    NotifyEnable(xEntity::NC_Quant::ID, true);
    if (GetPartyId() != -1) {
        const KingdomDescriptor* kingdom = RequireFatherland(Owner(), REACTIONS_SOURCE, 1420);
        // Lock dropped the current task, so the party is asked to give the member its order back.
        if (PartsObserver* parts = PartsObserver::Get(); parts && kingdom) parts->RestoreMemberOrder(GetPartyId(), *kingdom, Owner());
    }
}

void Behaviour::LockKnockback() {
    // Read before the bit is added. If a stun already holds the unit, only the bit is set and Lock
    // is not repeated.
    const bool wasFree = m_lock == 0;
    m_lock |= LOCK_KNOCKBACK;
    if (wasFree) Lock();
}

void Behaviour::UnlockKnockback() {
    // The tick may have given the reason back already: the unit is unlocked once.
    if (!(m_lock & LOCK_KNOCKBACK)) return;
    // Removes this reason alone; a stun that is still on keeps m_lock non-zero and puts off
    // Unlock.
    m_lock &= ~static_cast<unsigned>(LOCK_KNOCKBACK);
    if (m_lock == 0) Unlock();
}

void Behaviour::LockStun() {
    const bool wasFree = m_lock == 0;
    m_lock |= LOCK_STUN;
    // A task that may not be interrupted goes on, and so does a unit without a task. The bit is
    // set all the same, so React treats the unit as not free.
    if (wasFree && GetCurrentTask() && GetCurrentTask()->IsInterruptible()) Lock();
}

void Behaviour::UnlockStun() {
    m_lock &= ~static_cast<unsigned>(LOCK_STUN);
    // With a knock-back still held, Unlock is left to UnlockKnockback.
    if (m_lock == 0) Unlock();
}

// --- the party -----------------------------------------------------------------------------------

void Behaviour::HandleEvent(const eEvent& event) {
    if (event.Id() != EV_PARTY_DISSOLVED) return;
    if (const auto* party = event.DataAs<PartyEventData>()) ResetParty(party->partyId);
}

void Behaviour::ResetParty(int partyId) {
    // The event names a party, and a unit of another party must keep its own id and rank.
    if (partyId != GetPartyId()) return;
    SetPartyId(-1);
    SetPartyRank(-1);
    // The setters are read back, and a value that did not become -1 is reported.
    if (GetPartyId() != -1) xDebug::Error(REACTIONS_SOURCE, 1470, "Incorrect reset party id: expression failed: !IsValidPartyId(GetPartyId())");
    if (GetPartyRank() != -1)
        xDebug::Error(REACTIONS_SOURCE, 1471, "Incorrect reset party rank: expression failed: !IsValidPartyRank(GetPartyRank())");
}

}  // namespace Game::AI
