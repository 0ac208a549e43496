/*
 * Checks that the scheduler runs objects in the order they were scheduled, and copes with objects
 * that leave or join during a run. RegisterCore and GlobalCreate("app") bring the scheduler into
 * being, and each Item then notes its name whenever CheckUp reaches it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GlobalModule.h"
#include "engine/core/RegisterCore.h"
#include "engine/core/Schedulable.h"
#include "engine/core/Scheduler.h"

namespace {
class Item : public eSchedulable {
public:
    Item(std::string name, std::vector<std::string>& runs) : m_name(std::move(name)), m_runs(runs) {}
    void OnSchedule(float) override {
        m_runs.push_back(m_name);
        if (action) {
            // Moved out and cleared before the call, so the action runs once and the item no
            // longer holds it while it works.
            auto run = std::move(action);
            action = nullptr;
            run();
        }
    }
    std::function<void()> action;

private:
    std::string m_name;
    std::vector<std::string>& m_runs;
};
}  // namespace

TEST(Scheduler, RunsScheduledObjectsInOrderWithChangesDuringARun) {
    eGlobalModule::ResetForTests();
    xCore::RegisterCore();
    GlobalCreate("app");
    eScheduler* scheduler = eScheduler::Get();
    ASSERT_NE(nullptr, scheduler);

    std::vector<std::string> runs;
    auto a = std::make_unique<Item>("A", runs);
    auto b = std::make_unique<Item>("B", runs);
    auto c = std::make_unique<Item>("C", runs);
    Item late("late", runs);
    a->Schedule(true);
    b->Schedule(true);
    c->Schedule(true);
    a->Schedule(true);  // once is enough
    // Runs inside CheckUp, while A is being handled: C is destroyed before its turn and a new item
    // joins.
    a->action = [&] {
        c.reset();
        late.Schedule(true);
    };
    scheduler->CheckUp(0.016f);
    // C is gone and must not be touched; "late" has to wait for the next CheckUp.
    EXPECT_EQ((std::vector<std::string>{"A", "B"}), runs);

    runs.clear();
    b->Schedule(false);
    scheduler->CheckUp(0.016f);
    EXPECT_EQ((std::vector<std::string>{"A", "late"}), runs);

    // The scheduler goes while A and "late" are still scheduled; the items themselves are
    // destroyed after it.
    GlobalDestroy("app");
    EXPECT_EQ(nullptr, eScheduler::Get());
    eGlobalModule::ResetForTests();
}
