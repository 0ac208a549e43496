#pragma once
// The fixture of the behaviour tests: the units fixture with the AI registered, a soldier whose
// test behaviour obeys orders with a WaitingTask and a BlockingTask (which may not be interrupted
// until told to finish) and lives by itself with a CountingTask (which records the game time of
// each of its steps), and a death extender that the tests kill directly.
#include <gtest/gtest.h>

#include <vector>

#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/RegisterAI.h"
#include "Game/AI/Task/TaskCreator.h"
#include "Game/AI/Task/TaskRegistry.h"
#include "Game/AI/Tasks/WaitingTask.h"
#include "Game/Death/Death.h"
#include "Game/EntityExtenders/UnitFixture.h"
#include "engine/core/QuantClock.h"
#include "engine/core/Random.h"

namespace BehaviourTest {

class CountingTask : public Game::AI::Task {
public:
    static const char TYPE_NAME[];
    static constexpr const char* CLASS_NAME = "class BehaviourTest::CountingTask";
    std::unique_ptr<Task> Clone() const override { return std::make_unique<CountingTask>(); }
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    // A task with a picture, as the interface's tests need one.
    string GetImageKey() const override { return TypeImageKey(); }
    void OnStart() override { SetStatus(Game::AI::TASK_WORKING); }
    Game::AI::TaskStatus Update() override {
        steps.push_back(eQuantImpl::current);
        return GetStatus();
    }
    static inline std::vector<uint32_t> steps;
};
inline const char CountingTask::TYPE_NAME[] = "CountingTask";

class BlockingTask : public Game::AI::Task {
public:
    static const char TYPE_NAME[];
    static constexpr const char* CLASS_NAME = "class BehaviourTest::BlockingTask";
    std::unique_ptr<Task> Clone() const override { return std::make_unique<BlockingTask>(); }
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    void OnStart() override { SetStatus(Game::AI::TASK_WORKING); }
    bool IsInterruptible() const override { return false; }
    Game::AI::TaskStatus Update() override {
        if (finish) SetStatus(Game::AI::TASK_DONE);
        return GetStatus();
    }
    static inline bool finish = false;
};
inline const char BlockingTask::TYPE_NAME[] = "BlockingTask";

class TestBehaviour : public Game::AI::Behaviour {
public:
    static constexpr const char* NAME = "behaviour.testbehaviour";
    TestBehaviour() {
        AddTask(GOLEM, std::make_unique<Game::AI::WaitingTask>());
        AddTask(GOLEM, std::make_unique<BlockingTask>());
        AddTask(EVERYDAY, std::make_unique<CountingTask>());
    }
    const char* ExtenderName() const override { return NAME; }
    const char* TypeName() const override { return "testbehaviour"; }
    eResource* NewObject(unsigned long) const override { return new TestBehaviour; }
    void ChooseWorkTask(const char*) override { SetCurrentTaskIfAlive(FindTask(EVERYDAY, CountingTask::TYPE_NAME)); }
    using Behaviour::Think;
};

class TestDeath : public Game::Death {
public:
    static constexpr const char* NAME = "ideath.testdeath";
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new TestDeath; }
};

class BehaviourFixture : public WorldModelTest::UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        Game::RegisterAI();
        Game::AI::TaskRegistry::RegisterTask<CountingTask>();
        Game::AI::TaskRegistry::RegisterTask<BlockingTask>();
        Utility::RegisterEntityExtender<TestDeath>();
        Utility::RegisterEntityExtender<TestBehaviour>();
        Define("soldier", R"({extenders {"ideath.testdeath"} {"behaviour.testbehaviour"}})");
        CountingTask::steps.clear();
        BlockingTask::finish = false;
        xRnd::Reset();
    }
    void TearDown() override {
        // The task registry is the program's: leave it as the first registration found it.
        if (Game::AI::TaskFactory* factory = Game::AI::TaskRegistry::GetFactory())
            for (const std::string& name : std::vector<std::string>(factory->Names()))
                Game::AI::TaskRegistry::Unregister(name);
        UnitFixture::TearDown();
    }

    static xEntity::eEntity* Soldier() { return Spawn("soldier"); }
    static TestBehaviour& BehaviourOf(xEntity::eEntity* unit) {
        return *static_cast<TestBehaviour*>(Game::AI::Behaviour::Find(unit));
    }
    static Game::AI::Task* Current(xEntity::eEntity* unit) { return BehaviourOf(unit).GetCurrentTask(); }
};

}  // namespace BehaviourTest
