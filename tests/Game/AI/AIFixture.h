#pragma once
// The fixture of the tests of orders, reactions, motives, sight and safety: the behaviour fixture
// with the AI's scene extenders in the scene (the parties' observer too), two kingdoms at war
// ("red" and "blue") and a neutral one ("grey"), the visor factory installed, a test mover whose
// path answer a test sets, and a unit kind "knight" whose behaviour knows the ordered tasks as
// recording stand-ins (each keeps a text of the parameters and proposal it was given). Knights
// strike enemy units and buildings hand to hand ("strike", through their attacker); a test that
// makes them units with a role-playing module (extraExtenders) can make them strike each other.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Game/AI/Behaviour/BehaviourFixture.h"
#include "Game/AI/Parts/PartsObserver.h"
#include "Game/AI/Safety/SafetyField.h"
#include "Game/AI/Tasks/AttackEntityInZoneStaticParams.h"
#include "Game/AI/Tasks/AttackEntityStaticParams.h"
#include "Game/AI/Tasks/GoSafetyBuildingStaticParams.h"
#include "Game/AI/Tasks/OrderSuccesses.h"
#include "Game/AI/Tasks/ProtectEntityStaticParams.h"
#include "Game/AI/Tasks/WaypointBoldStaticParams.h"
#include "Game/AI/Tasks/WaypointTimidStaticParams.h"
#include "Game/AI/Vision/VisorFactory.h"
#include "Game/Diplomacy/Diplomacy.h"
#include "Game/EntityExtenders/Mover.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Units/Actions/ActionsDB.h"
#include "Game/Units/TableText.h"

namespace AITest {

using BehaviourTest::TestDeath;

// A task that records what it is given; it proposes (a score of 1) only while `proposes` is set.
template <const char* NAME>
class RecordingTask : public Game::AI::Task {
public:
    static constexpr const char* TYPE_NAME = NAME;
    static constexpr const char* CLASS_NAME = NAME;
    std::unique_ptr<Task> Clone() const override { return std::make_unique<RecordingTask>(); }
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    void OnStart() override { SetStatus(Game::AI::TASK_WORKING); }
    Game::AI::TaskStatus Update() override { return GetStatus(); }
    bool IsInterruptible() const override { return interruptible; }
    std::unique_ptr<Game::AI::Success> MakeProposal(Game::AI::PathsFinder&, float, xEntity::eEntity*) override {
        return std::make_unique<Game::AI::Success>(1.0f, TYPE_NAME);
    }
    void CollectCandidates(const Game::AI::StaticParams*, CandidateList& candidates) override {
        if (proposes) candidates.push_back(GetOwner());
    }
    bool RequiresPositiveScore() const override { return false; }
    void SetParams(const Game::AI::StaticParams* params, const Game::AI::Success* proposal) override {
        std::ostringstream text;
        using namespace Game::AI;
        if (auto* p = dynamic_cast<const WaypointBoldStaticParams*>(params)) text << "bold " << int(p->mode) << " " << p->group;
        if (auto* p = dynamic_cast<const WaypointTimidStaticParams*>(params)) text << "timid " << p->group;
        if (auto* p = dynamic_cast<const AttackEntityStaticParams*>(params)) text << "attack " << p->isCrazy << p->isInfinity;
        if (auto* p = dynamic_cast<const AttackEntityInZoneStaticParams*>(params))
            text << "zone " << p->isAggressive << " " << p->centre.x << "," << p->centre.y << " " << p->internalRadius << " " << p->externalRadius;
        if (auto* p = dynamic_cast<const ProtectEntityStaticParams*>(params)) text << "protect " << p->internalRadius << " " << p->externalRadius;
        if (auto* p = dynamic_cast<const GoSafetyBuildingStaticParams*>(params)) text << "safety " << p->isDie << p->isOrder;
        if (proposal) text << " | " << proposal->score << " " << proposal->taskId;
        if (auto* s = dynamic_cast<const GoSafetyBuildingSuccess*>(proposal)) target = s->building.Get();
        if (auto* s = dynamic_cast<const ProtectEntitySuccess*>(proposal)) target = s->protectee.Get();
        if (auto* s = dynamic_cast<const AttackEntitySuccess*>(proposal)) target = s->target.Get();
        given = text.str();
    }
    static inline bool proposes = false;
    static inline bool interruptible = true;
    static inline std::string given;
    static inline xEntity::eEntity* target = nullptr;
};

inline constexpr char WAYPOINT_BOLD[] = "WaypointBoldTask";
inline constexpr char WAYPOINT_TIMID[] = "WaypointTimidTask";
inline constexpr char ATTACK[] = "AttackEntityTask";
inline constexpr char ATTACK_IN_ZONE[] = "AttackEntityInZoneTask";
inline constexpr char PROTECT[] = "ProtectEntityTask";
inline constexpr char GO_SAFETY[] = "GoSafetyBuildingTask";
inline constexpr char GO_SAFETY_FEAR[] = "GoSafetyBuildingFearTask";
inline constexpr char GO_HOME[] = "GoHomeTask";

using BoldTask = RecordingTask<WAYPOINT_BOLD>;
using TimidTask = RecordingTask<WAYPOINT_TIMID>;
using AttackTask = RecordingTask<ATTACK>;
using ZoneTask = RecordingTask<ATTACK_IN_ZONE>;
using ProtectTask = RecordingTask<PROTECT>;
using SafetyTask = RecordingTask<GO_SAFETY>;
using FearTask = RecordingTask<GO_SAFETY_FEAR>;
using HomeTask = RecordingTask<GO_HOME>;

// A behaviour that obeys every ordered task, flees with the fear task, lives by waiting, and
// records the attackers it is told of; its party slot is a test's to set.
class KnightBehaviour : public Game::AI::Behaviour {
public:
    static constexpr const char* NAME = "behaviour.knightbehaviour";
    KnightBehaviour() {
        AddTask(GOLEM, std::make_unique<BoldTask>());
        AddTask(GOLEM, std::make_unique<TimidTask>());
        AddTask(GOLEM, std::make_unique<AttackTask>());
        AddTask(GOLEM, std::make_unique<ZoneTask>());
        AddTask(GOLEM, std::make_unique<ProtectTask>());
        AddTask(GOLEM, std::make_unique<SafetyTask>());
        AddTask(GOLEM, std::make_unique<HomeTask>());
        AddTask(GOLEM, std::make_unique<Game::AI::WaitingTask>());
        AddTask(EVERYDAY, std::make_unique<FearTask>());
        AddTask(EVERYDAY, std::make_unique<SafetyTask>());
        AddTask(EVERYDAY, std::make_unique<BehaviourTest::CountingTask>());
    }
    const char* ExtenderName() const override { return NAME; }
    const char* TypeName() const override { return "knightbehaviour"; }
    eResource* NewObject(unsigned long) const override { return new KnightBehaviour; }
    int GetPartyId() const override { return partyId; }
    int GetPartyRank() const override { return partyRank; }
    void SetPartyId(int id) override { partyId = id; }
    void SetPartyRank(int rank) override { partyRank = rank; }
    void OnAttacked(xEntity::eEntity* attacker) override { attackedBy.push_back(attacker); }
    void ChooseWorkTask(const char*) override {
        SetCurrentTaskIfAlive(FindTask(EVERYDAY, BehaviourTest::CountingTask::TYPE_NAME));
    }

    int partyId = -1;
    int partyRank = -1;
    std::vector<xEntity::eEntity*> attackedBy;
};

// A mover whose path search answers what the test says, and which records its speed modes.
class TestMover : public Game::AI::eIMover {
public:
    static constexpr const char* NAME = "mover.testmover";
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new TestMover; }
    int CreatePathHandle() override { return 0; }
    void ReleasePath(int) override {}
    uint32_t GetPathFlags(int) override { return flags; }
    void SetPathFlags(int, uint32_t& f) override { flags = f; }
    void SetPathDestination(int, const Vec2& point) override { destination = point; }
    void SetAttackDistance(int, float) override {}
    bool IsExactPathExist(int) override { return pathExists; }
    void IdleAgainStopMoving() override { ++stops; }
    void SetSpeedMode(int mode) override { speedMode = mode; }

    static inline bool pathExists = true;
    uint32_t flags = 0;
    Vec2 destination;
    int stops = 0;
    int speedMode = -1;
};

class AIFixture : public BehaviourTest::BehaviourFixture {
protected:
    void SetUp() override {
        BehaviourFixture::SetUp();
        // The recording stand-ins take the names of the real tasks that the AI registered.
        for (const char* name : {WAYPOINT_BOLD, WAYPOINT_TIMID, ATTACK, ATTACK_IN_ZONE, PROTECT, GO_SAFETY, GO_SAFETY_FEAR, GO_HOME})
            if (Game::AI::TaskRegistry::IsRegistered(name)) Game::AI::TaskRegistry::Unregister(name);
        for (auto registerTask : {&Game::AI::TaskRegistry::RegisterTask<BoldTask>, &Game::AI::TaskRegistry::RegisterTask<TimidTask>,
                                  &Game::AI::TaskRegistry::RegisterTask<AttackTask>, &Game::AI::TaskRegistry::RegisterTask<ZoneTask>,
                                  &Game::AI::TaskRegistry::RegisterTask<ProtectTask>, &Game::AI::TaskRegistry::RegisterTask<SafetyTask>,
                                  &Game::AI::TaskRegistry::RegisterTask<FearTask>, &Game::AI::TaskRegistry::RegisterTask<HomeTask>})
            registerTask();
        Utility::RegisterEntityExtender<KnightBehaviour>();
        Utility::RegisterEntityExtender<TestMover>();
        Utility::RegisterSceneExtender<Game::AI::PartsObserver>();
        // The scene again, now that the AI's scene extenders are registered.
        OpenScene();
        AddKingdoms({"red", "blue", "grey"});
        Diplomacy().SetRelation(Game::KingdomDescriptor(eTag("red")), Game::KingdomDescriptor(eTag("blue")), 1);
        Diplomacy().SetRelation(Game::KingdomDescriptor(eTag("blue")), Game::KingdomDescriptor(eTag("red")), 1);
        m_visors = std::make_unique<Game::VisorFactory>();
        Game::VisorFactory::SetInstance(m_visors.get());
        TestMover::pathExists = true;
        auto actions = UnitsTest::Document(
            "<Actions><Action><s_name>strike</s_name><b_ranged>false</b_ranged><s_alignment>harm</s_alignment>"
            "<s_type>attack</s_type><s_used_skill>melee</s_used_skill><s_location>target</s_location><Effects/>"
            "<Target><Group><s_g>enemy_unit</s_g><s_g>enemy_building</s_g></Group></Target></Action></Actions>");
        m_actions.LoadFromRoots(actions->GetRoot(), UnitsTest::Document("<Effects/>")->GetRoot());
        Game::UnitActions::ActionsDB::SetInstance(&m_actions);
        for (auto* flag : {&BoldTask::proposes, &TimidTask::proposes, &AttackTask::proposes, &ZoneTask::proposes,
                           &ProtectTask::proposes, &SafetyTask::proposes, &FearTask::proposes, &HomeTask::proposes})
            *flag = false;
        for (auto* text : {&BoldTask::given, &TimidTask::given, &AttackTask::given, &ZoneTask::given, &ProtectTask::given,
                           &SafetyTask::given, &FearTask::given, &HomeTask::given})
            text->clear();
        Define("knight", std::string(R"({extenders {"entitynationality"} {"entityclasses" "unit"} {"health" {value_new {max 100.0}}}
                                          {"ideath.testdeath"} {"behaviour.knightbehaviour"} {"mover.testmover"}
                                          {"attacker"} {"actionmanager" {actions {action {name "strike"}}}})") +
                             extraExtenders + "}");
    }
    void TearDown() override {
        Game::VisorFactory::SetInstance(nullptr);
        Game::UnitActions::ActionsDB::SetInstance(nullptr);
        BehaviourFixture::TearDown();
    }

    // A knight of the kingdom at the position.
    static xEntity::eEntity* Knight(const char* kingdom = "red", const Vec3& at = Vec3(0.0f, 0.0f, 0.0f)) {
        xEntity::eEntity* knight = Spawn("knight");
        knight->SetPlacement(&at, nullptr);
        Game::EntityNationality::Find(knight)->SetFatherland(Game::KingdomDescriptor(eTag(kingdom)));
        return knight;
    }
    static KnightBehaviour& Mind(xEntity::eEntity* unit) { return *static_cast<KnightBehaviour*>(Game::AI::Behaviour::Find(unit)); }
    static TestMover& Legs(xEntity::eEntity* unit) { return *static_cast<TestMover*>(Game::AI::FindMover(unit)); }
    static const char* CurrentName(xEntity::eEntity* unit) {
        const Game::AI::Task* task = Mind(unit).GetCurrentTask();
        return task ? task->GetTypeName() : "";
    }

    // Extender blocks the knights of a test carry besides the fixture's (set before SetUp).
    std::string extraExtenders;

private:
    std::unique_ptr<Game::VisorFactory> m_visors;
    Game::UnitActions::ActionsDB m_actions;
};

}  // namespace AITest
