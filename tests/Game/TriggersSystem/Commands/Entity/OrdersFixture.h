/*
 * Puts logging tasks in place of the seven real order tasks, so that a test can run a script
 * command and read which unit was sent to do what. OrdersFixture::SetUp swaps the registry entries
 * and defines the soldier kinds. SoldierBehaviour holds one logging task for each order, and
 * SetParams writes a line when an order reaches it. TakeOrders then hands the lines to the test.
 * The log, the hook and the interruptible flags are static and outlive a test, so SetUp puts them
 * back to their defaults.
 */
#pragma once
// The fixture of the commands that order units about: the entity commands' fixture (the sample
// level) with a unit kind "soldier" whose behaviour obeys the attack, zone and waypoint orders
// through recording stand-ins of those tasks. Every order a soldier starts is written to one log:
// "<id> attack <target id>", "<id> zone <x>,<y> <radius>", "<id> bold <mode> <path>",
// "<id> timid <path>", "<id> protect <target id> <radius> <outer radius>", "<id> home <home id>
// <x>,<y>", "<id> shelter <building id>". A "sheltered" soldier stands inside a building; a "fallen" one is dead.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "EntityCommandsFixture.h"
#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/Task/TaskRegistry.h"
#include "Game/AI/Tasks/AttackEntityInZoneStaticParams.h"
#include "Game/AI/Tasks/GoHomeStaticParams.h"
#include "Game/AI/Tasks/OrderSuccesses.h"
#include "Game/AI/Tasks/ProtectEntityStaticParams.h"
#include "Game/AI/Tasks/WaitingTask.h"
#include "Game/AI/Tasks/WaypointBoldStaticParams.h"
#include "Game/AI/Tasks/WaypointTimidStaticParams.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "engine/entity/Tags.h"

namespace OrdersTest {

// The static lives in an inline function, so the tasks and tests of a program share one log; the
// reference lets callers append to it or empty it.
inline std::vector<std::string>& OrderLog() {
    static std::vector<std::string> log;
    return log;
}

// Called as each order is logged (none by default).
inline std::function<void()>& OrderHook() {
    static std::function<void()> hook;
    return hook;
}

// The name is a template argument, which makes each order a type of its own with its own
// interruptible flag.
template <const char* NAME>
class LoggedOrderTask : public Game::AI::Task {
public:
    static constexpr const char* TYPE_NAME = NAME;
    static constexpr const char* CLASS_NAME = NAME;
    // A new task is a full copy, because the class keeps no data in its objects.
    std::unique_ptr<Task> Clone() const override { return std::make_unique<LoggedOrderTask>(); }
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    // Nothing in this class ends the task, so a started order stays in the working state as far as
    // the task itself is concerned.
    void OnStart() override { SetStatus(Game::AI::TASK_WORKING); }
    bool IsInterruptible() const override { return interruptible; }
    bool RequiresPositiveScore() const override { return false; }
    // The score is the same for every target. The plain Success made here matches none of the
    // proposal types SetParams looks for, so a line with an attack, protect or shelter target
    // comes from a proposal built elsewhere.
    std::unique_ptr<Game::AI::Success> MakeProposal(Game::AI::PathsFinder&, float, xEntity::eEntity*) override {
        return std::make_unique<Game::AI::Success>(1.0f, TYPE_NAME);
    }
    // The owner stands in as the single candidate, so there is something to propose for even with
    // no other entity near.
    void CollectCandidates(const Game::AI::StaticParams*, CandidateList& candidates) override { candidates.push_back(GetOwner()); }
    // Builds the line by trying each known type of params and proposal; a null pointer matches
    // none of them. The tests are not exclusive, since an order may need both: owner 12 protecting
    // 3 with radii 5 and 8 gives "12 protect 3 5 8".
    void SetParams(const Game::AI::StaticParams* params, const Game::AI::Success* proposal) override {
        using namespace Game::AI;
        std::ostringstream text;
        text << GetOwner()->Id();
        if (auto* p = dynamic_cast<const WaypointBoldStaticParams*>(params)) text << " bold " << int(p->mode) << " " << p->group;
        if (auto* p = dynamic_cast<const WaypointTimidStaticParams*>(params)) text << " timid " << p->group;
        if (auto* p = dynamic_cast<const AttackEntityInZoneStaticParams*>(params))
            text << " zone " << p->centre.x << "," << p->centre.y << " " << p->internalRadius;
        if (auto* s = dynamic_cast<const AttackEntitySuccess*>(proposal)) text << " attack " << s->target.Get()->Id();
        if (auto* s = dynamic_cast<const ProtectEntitySuccess*>(proposal)) text << " protect " << s->protectee.Get()->Id();
        // Has to follow the protect test above, which writes the word and the id that these radii
        // complete.
        if (auto* p = dynamic_cast<const ProtectEntityStaticParams*>(params)) text << " " << p->internalRadius << " " << p->externalRadius;
        if (auto* p = dynamic_cast<const GoHomeStaticParams*>(params))
            text << " home " << p->home.Get()->Id() << " " << p->outPosition.x << "," << p->outPosition.y;
        if (auto* s = dynamic_cast<const GoSafetyBuildingSuccess*>(proposal)) text << " shelter " << s->building.Get()->Id();
        OrderLog().push_back(text.str());
        // The line is already in the log here, so a hook can read it. The check is needed because
        // calling an empty std::function throws.
        if (OrderHook()) OrderHook()();
    }
    // One flag for each order type, shared by all soldiers: clearing it on AttackOrder leaves
    // ZoneOrder as it was.
    static inline bool interruptible = true;
};

// These are named arrays because a string literal cannot be a template argument.
inline constexpr char ATTACK_TASK[] = "AttackEntityTask";
inline constexpr char ZONE_TASK[] = "AttackEntityInZoneTask";
inline constexpr char BOLD_TASK[] = "WaypointBoldTask";
inline constexpr char TIMID_TASK[] = "WaypointTimidTask";
inline constexpr char PROTECT_TASK[] = "ProtectEntityTask";
inline constexpr char HOME_TASK[] = "GoHomeTask";
inline constexpr char SHELTER_TASK[] = "GoSafetyBuildingTask";
using AttackOrder = LoggedOrderTask<ATTACK_TASK>;
using ZoneOrder = LoggedOrderTask<ZONE_TASK>;
using BoldOrder = LoggedOrderTask<BOLD_TASK>;
using TimidOrder = LoggedOrderTask<TIMID_TASK>;
using ProtectOrder = LoggedOrderTask<PROTECT_TASK>;
using HomeOrder = LoggedOrderTask<HOME_TASK>;
using ShelterOrder = LoggedOrderTask<SHELTER_TASK>;

// The orders are filed under GOLEM and waiting under EVERYDAY, so a test can tell from
// CurrentStrategy whether a soldier is under orders.
class SoldierBehaviour : public Game::AI::Behaviour {
public:
    // The extender list in OrdersFixture::SetUp spells this name out, so the two must change
    // together.
    static constexpr const char* NAME = "behaviour.soldierbehaviour";
    SoldierBehaviour() {
        AddTask(GOLEM, std::make_unique<AttackOrder>());
        AddTask(GOLEM, std::make_unique<ZoneOrder>());
        AddTask(GOLEM, std::make_unique<BoldOrder>());
        AddTask(GOLEM, std::make_unique<TimidOrder>());
        AddTask(GOLEM, std::make_unique<ProtectOrder>());
        AddTask(GOLEM, std::make_unique<HomeOrder>());
        AddTask(GOLEM, std::make_unique<ShelterOrder>());
        AddTask(EVERYDAY, std::make_unique<Game::AI::WaitingTask>());
    }
    const char* ExtenderName() const override { return NAME; }
    const char* TypeName() const override { return "soldierbehaviour"; }
    eResource* NewObject(unsigned long) const override { return new SoldierBehaviour; }
    using Behaviour::Think;
};

class OrdersFixture : public EntityCommandsTest::EntityCommandsFixture {
protected:
    // Must name the same tasks as the RegisterTask calls in SetUp, since both the swap and the
    // clean-up run over this list.
    static constexpr const char* ORDERED[] = {ATTACK_TASK, ZONE_TASK, BOLD_TASK, TIMID_TASK, PROTECT_TASK, HOME_TASK, SHELTER_TASK};

    void SetUp() override {
        EntityCommandsFixture::SetUp();
        // The stand-ins take the names of the real tasks for this test.
        for (const char* name : ORDERED)
            if (Game::AI::TaskRegistry::IsRegistered(name)) Game::AI::TaskRegistry::Unregister(name);
        Game::AI::TaskRegistry::RegisterTask<AttackOrder>();
        Game::AI::TaskRegistry::RegisterTask<ZoneOrder>();
        Game::AI::TaskRegistry::RegisterTask<BoldOrder>();
        Game::AI::TaskRegistry::RegisterTask<TimidOrder>();
        Game::AI::TaskRegistry::RegisterTask<ProtectOrder>();
        Game::AI::TaskRegistry::RegisterTask<HomeOrder>();
        Game::AI::TaskRegistry::RegisterTask<ShelterOrder>();
        Utility::RegisterEntityExtender<SoldierBehaviour>();
        // The part the three kinds share; they differ just in the unit and death extenders added
        // below.
        const std::string extenders = R"({"entitynationality"} {"entityclasses" "unit"} {"health" {value_new {max 100.0}}})"
                                      R"( {"behaviour.soldierbehaviour"})";
        Define("soldier", R"({tags "unit"} {extenders )" + extenders + R"( {"unit"} {"ideath.unitdeath"}})");
        Define("sheltered", R"({tags "unit"} {extenders )" + extenders + R"( {"unit" {in_building true}} {"ideath.unitdeath"}})");
        Define("fallen", R"({tags "unit"} {extenders )" + extenders + R"( {"unit"} {"ideath.unitdeath" {is_alive false}}})");
        OrderLog().clear();
        // Drops a hook left by an earlier test, which could refer to variables of that test.
        OrderHook() = nullptr;
        for (bool* flag : {&AttackOrder::interruptible, &ZoneOrder::interruptible, &BoldOrder::interruptible, &TimidOrder::interruptible,
                            &ProtectOrder::interruptible, &HomeOrder::interruptible, &ShelterOrder::interruptible})
            *flag = true;
    }
    // Unregisters without asking first, as SetUp has registered all seven names by then.
    void TearDown() override {
        // The next test's registration brings the real tasks back.
        for (const char* name : ORDERED) Game::AI::TaskRegistry::Unregister(name);
        EntityCommandsFixture::TearDown();
    }

    // A soldier of the type for the kingdom at the point, carrying the tags.
    static xEntity::eEntity* Soldier(const char* kingdom, std::initializer_list<const char*> tags, float x = 10.0f, float y = 10.0f,
                                     const char* type = "soldier") {
        // An empty kingdom leaves the soldier without one, and the tags are added once it has been
        // placed.
        xEntity::eEntity* soldier = SpawnOf(type, kingdom, x, y);
        for (const char* tag : tags) xEntity::Tagged(soldier, eTag(tag), true);
        return soldier;
    }
    // For units of the soldier kinds only: the cast is unchecked and the result is dereferenced.
    static SoldierBehaviour& Mind(xEntity::eEntity* unit) { return *static_cast<SoldierBehaviour*>(Game::AI::Behaviour::Find(unit)); }
    // Empties the log as it returns it, so a second call gives just the orders logged since the
    // first.
    static std::vector<std::string> TakeOrders() { return std::exchange(OrderLog(), {}); }
    // Gives the id as SetParams writes it, for building expected lines.
    static std::string Id(const xEntity::eEntity* entity) { return std::to_string(entity->Id()); }
};

}  // namespace OrdersTest
