#pragma once
// The entity extender that runs a unit's artificial intelligence. Every unit kind carries a
// behaviour derived from it; the base holds what the kinds share: the current task (a behaviour is
// the task manager at the top), two strategies of task prototypes ("golem": the unit obeys
// orders; "everyday": it chooses by itself), the think timer driven by the quant, orders given
// from outside, fight and safety modes, locks, and the saved state. The kinds add the choice of a
// task (ChooseWorkTask, ChooseRelaxationTask), their target manager and their reactions.
//
// Thinking: the first tick (alive, game mode) puts the first think 0.6 to 2.4 update periods
// ahead (one draw of the synchronised generator), then a think comes every
// "zqBehaviour_UpdatePeriod" seconds; each due think takes one draw against
// "zqBehavoiur_UpdateFrequency", so peers that draw alike think alike.
//
// Saved form (keys in order, each as stated):
//     {order {...}}            the pending order, when there is one
//     {lock 1}                 when not 0
//     {is_start true} {is_force false} {is_attack_mode false} {is_safety_mode false}
//     {is_lock_safety_mode false}
//     {safety_timer 0.0} {updatetimer 0.05}    seconds left; 0 for none
//     {current_task "WaitingTask" {base {active} {status "working"}} ...}   with a current task
//     {new_strategy "golem"} {current_strategy "everyday"}                   when set
//     {fighter 0x0012} {attack_target 0x0013}                                when set
//     {timers {elixir 30084} {safety_check 30500} {hero_ask 31016}}          the started ones
//     {idle_task "everyday" "SearchAdventureTask" {look_timer 30500}}        what a task that is
//                                                     not current keeps for its next run
#include <initializer_list>
#include <memory>
#include <vector>

#include "Game/AI/Task/Task.h"
#include "Game/EntityExtenders/QuantTimer.h"
#include "engine/core/Eventable.h"
#include "engine/core/SoftLink.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace Game {
class KingdomDescriptor;
}

namespace Game::AI {

class Order;
class Purchaser;
class TargetManager;

class Behaviour : public xEntity::eExtender, public TaskManager, public eEventable {
public:
    static constexpr const char* CLASS_NAME = "behaviour";
    enum Strategy : int { GOLEM = 0, EVERYDAY = 1, NO_STRATEGY = 2 };
    enum Motive : int { WORK = 0, RELAXATION = 1 };
    enum LockReason : unsigned { LOCK_KNOCKBACK = 1, LOCK_STUN = 2 };
    // Notifications: a unit switches to golem and is given an order (83).
    static constexpr unsigned NC_ORDER_GIVEN = 83;
    // What the behaviour reacts to (BehaviourReactions.cpp): a unit action ended (48); the unit's
    // kingdom is changing (50) and has changed (51); an attack task of an enemy attacks the unit
    // (68, carrying the attacker); damage (69); a relayed attacker of a protected entity (70); die
    // at once (73); revived (74); leave the game (75); killed (76); a party member was attacked,
    // by damage (87) or otherwise (88), carrying the attacker.
    static constexpr unsigned NC_ACTION_ENDED = 48;
    static constexpr unsigned NC_KINGDOM_CHANGING = 50;
    static constexpr unsigned NC_KINGDOM_CHANGED = 51;
    static constexpr unsigned NC_ATTACKED = 68;
    static constexpr unsigned NC_DAMAGED = 69;
    static constexpr unsigned NC_PROTECTEE_ATTACKED = 70;
    static constexpr unsigned NC_DIE_AT_ONCE = 73;
    static constexpr unsigned NC_REVIVED = 74;
    static constexpr unsigned NC_LEAVE_GAME = 75;
    static constexpr unsigned NC_KILLED = 76;
    static constexpr unsigned NC_PARTY_MEMBER_DAMAGED = 87;
    static constexpr unsigned NC_PARTY_MEMBER_ATTACKED = 88;
    // A party was dissolved (data: Game::AI::PartyEventData with its id).
    static constexpr int EV_PARTY_DISSOLVED = 7000369;

    Behaviour();
    ~Behaviour() override;

    // The slot the whole family shares.
    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    unsigned Options() const override { return 16; }
    const char* ExtenderName() const override { return CLASS_NAME; }
    // The behaviour of the entity, or null.
    static Behaviour* Find(const xEntity::eEntity* entity);

    // The kind's extender name ("herobehaviour"); none for the base.
    virtual const char* TypeName() const { return nullptr; }
    virtual int GetPartyId() const { return -1; }
    virtual int GetPartyRank() const { return -1; }
    virtual Purchaser* GetPurchaser() { return nullptr; }
    virtual TargetManager* GetTargetManager() { return nullptr; }
    virtual void ChooseWorkTask(const char* /*previousTaskId*/) {}
    virtual void ChooseRelaxationTask(const char* /*previousTaskId*/) {}
    virtual const DynamicParams* GetDynamicParams() const { return nullptr; }
    virtual void OnSpawn() {}
    virtual void OnAttach() {}
    virtual void OnSpawnedBySpawner() {}
    virtual void OnAttacked(xEntity::eEntity* /*attacker*/) {}
    virtual void SetPartyId(int) {}
    virtual void SetPartyRank(int) {}
    // The reset a member's behaviour makes when its party is dissolved: when its party id is that
    // one, id and rank become -1 (a kind that keeps no party reports the failure).
    void ResetParty(int partyId);
    // While set, the unit does not flee (party members, locked units).
    void SetLockSafetyMode(bool locked) { m_isLockSafetyMode = locked; }
    bool IsLockSafetyMode() const { return m_isLockSafetyMode; }

    static const char* StrategyName(int index);
    static int StrategyByName(const string& name);

    // Appends the prototype (owned from then on); false, and the task deleted, when the strategy
    // already holds a task of that id.
    bool AddTask(int strategy, std::unique_ptr<Task> task);
    Task* FindTask(int strategy, const char* taskId) const;
    void SetCurrentTaskIfAlive(Task* task);
    void ResetTask() { ResetCurrentTask(); }
    void ForceThink() { m_isForce = true; }
    void SetStrategy(int index);
    void ExecuteOrder(const Order& order);
    static void SetStrategyForAll(const std::vector<xEntity::eEntity*>& entities, int index);
    static void ExecuteOrderForAll(const std::vector<xEntity::eEntity*>& entities, const Order& order);

    // Whether a waypoint of the scene belongs to the group of that name.
    static bool WaypointGroupExists(const string& name);

    // Locks while knocked back or stunned: no orders, no thinks, safety mode frozen. The reasons
    // are counted apart; the unit is locked on the first and unlocked with the last. A stun that
    // begins during a task that may not be interrupted only records its reason: the unit stops
    // thinking but its task runs on.
    void LockKnockback();
    void UnlockKnockback();
    void LockStun();
    void UnlockStun();
    // Stops the unit: the current task reset, safety mode frozen, no quant; Unlock undoes it.
    void Lock();
    void Unlock();
    bool IsLocked() const { return m_lock != 0; }
    unsigned LockReasons() const { return m_lock; }

    // The attack task's start and end: the fight look and pace, and the target.
    void StartFight(xEntity::eEntity* target);
    void StopFight();
    // Flight: the panic look, the run to a safety building, at least "Behaviour_SafetyTimer"
    // seconds in safety mode. Nothing under the golem strategy or while locked.
    void EnterSafetyMode();
    virtual void LeaveSafetyMode();
    // An attack on the unit (by damage or not, relayed by a party member or not): the fighter is
    // remembered and the party told (unless relayed); the current task may deal with it, else the
    // kind's OnAttacked.
    void ReactToAttacker(bool byDamage, bool relayed, xEntity::eEntity* attacker);
    // The first elixir the unit can drink now is drunk; true when one was.
    virtual bool UseElixir();
    xEntity::eEntity* Fighter() const { return m_fighter.Get(); }
    xEntity::eEntity* AttackTarget() const { return m_attackTarget.Get(); }

    int CurrentStrategy() const { return m_currentStrategy; }
    int NewStrategy() const { return m_newStrategy; }
    const Order* PendingOrder() const { return m_order.get(); }
    bool IsStarted() const { return m_isStart; }
    bool IsSafetyMode() const { return m_isSafetyMode; }
    bool IsAttackMode() const { return m_isAttackMode; }
    uint32_t ThinkTimer() const { return m_thinkTimer; }

    // The editor's command pages: switch the strategy, give one of the orders (BehaviourPage.cpp);
    // the kind's own parameter pages (EditKindPages) come before them.
    void DDA_Handle() override;
    virtual void EditKindPages() {}
    void OnNotify(xEntity::eNotify& notify) override;
    void HandleEvent(const eEvent& event) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;

protected:
    // The tick of one quant (alive, game mode only).
    void Tick();
    void UpdateThink();
    void Think();
    bool StepEveryday();
    bool StepGolem();
    void ChooseTaskByMotive(int motive);
    void ChooseNextTask(int motive, const char* previousTaskId);
    void ResetAnimationState(int motive);
    void ApplyNewStrategy();
    void InitTasks();

    // The unit's motivator: the current motive (work without one), a finished task, the refresh
    // of both motives.
    int GetCurrentMotive() const;
    void OnTaskFinished();
    void SetMotivatorRefresh(bool on);
    // On the spawn: a fleeing unit's shelter task gets the run-time parameters again.
    void RefreshSafetyParams();
    // Whether every motivation modifier of the unit agrees that it may leave safety mode.
    bool FeelsSafe() const;
    // Prepares the order's prototype with what the order carries and starts it
    // (OrderPreparation.cpp).
    void StartOrderTask(Task& task, const Order& order);
    void FleeToSafetyBuilding();
    // Appends to the strategy a new prototype of each task registered under one of the names, in
    // that order (a name not registered adds nothing).
    void AddRegisteredTasks(int strategy, std::initializer_list<const char*> names);
    // The everyday prototype of that name offered a turn with the parameters; on a proposal it
    // becomes the current task. False when it is missing or proposes nothing.
    bool OfferTask(const char* taskName, const StaticParams* params);
    // The everyday prototype of that name given the parameters (no proposal) and made current;
    // null when the behaviour has none.
    Task* StartTask(const char* taskName, const StaticParams* params);
    // When an attack path to the attacker is found: the current task reset and the everyday
    // AttackEntityTask started on it with that path (score 100).
    void StrikeBack(xEntity::eEntity* attacker);
    // The leave-the-game notification (75) to the unit.
    void LeaveGame();
    void NotifyPartyOfAttack(bool byDamage, xEntity::eEntity* attacker);
    void OnKingdomChanging(const KingdomDescriptor* oldKingdom);
    void OnKingdomChanged();
    // The reactions to the notifications above; true when the notification was one of them.
    bool React(xEntity::eNotify& notify);

    const xEntity::eEntity* ManagerOwner() const override { return Owner(); }
    bool OwnerAlive() const;

private:
    // Gives the areas below the unit AI their forced orders and locks (ForcedOrders.cpp).
    static void InstallForcedOrders();
    void StoreTimers(xIo::xSdl::eWriter& writer) const;
    void LoadTimers(xIo::xSdl::eReader& reader);
    void StoreIdleTasks(xIo::xSdl::eWriter& writer) const;
    void LoadIdleTask(xIo::xSdl::eReader& reader);

    std::unique_ptr<Order> m_order;
    unsigned m_lock = 0;
    bool m_isStart = false;
    bool m_isForce = false;
    bool m_isAttackMode = false;
    bool m_isSafetyMode = false;
    bool m_isLockSafetyMode = false;
    eSoftLink<xEntity::eEntity> m_attackTarget;
    uint32_t m_safetyTimer = 0;
    uint32_t m_thinkTimer = 0;
    QuantTimer m_elixirTimer{"Behaviour elixir timer"};
    QuantTimer m_safetyCheckTimer{"Behaviour safety-check timer"};
    QuantTimer m_heroAskTimer{"Behaviour hero-ask timer"};
    std::unique_ptr<std::vector<std::unique_ptr<Task>>> m_strategies[2];
    int m_newStrategy = NO_STRATEGY;
    int m_currentStrategy = NO_STRATEGY;
    eSoftLink<xEntity::eEntity> m_fighter;
    // Set when the kingdom is changing and the unit left its owner building: it seeks one of its
    // new kingdom once the change is done.
    bool m_seekOwnerBuilding = false;
};

}  // namespace Game::AI
