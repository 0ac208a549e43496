/*
 * Exercises the life of a task, its saved form, the choice among candidates and the handing over
 * of the current task. One small task records the calls made on it, and another offers soldiers as
 * candidates with scores taken from a table. Propose scores the candidates, tries them from the
 * best down and returns the first proposal the task agrees to make; ChooseBestProposal then
 * compares the proposals of several tasks. Proposals are counted as they are made and destroyed,
 * and each TaskTest must end with none alive.
 */
#include "Game/AI/Task/Task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "Game/AI/Behaviour/BehaviourFixture.h"
#include "Game/AI/PathsFinder/PathsFinder.h"
#include "Game/AI/Task/TargetManager.h"
#include "support/SdlRoundTrip.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"

namespace {

using namespace Game::AI;
using BehaviourTest::BehaviourFixture;

// Records what it is asked; starts working; may refuse to validate.
class ProbeTask : public Task {
public:
    static const char TYPE_NAME[];
    std::unique_ptr<Task> Clone() const override { return std::make_unique<ProbeTask>(); }
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    bool Validate() const override { return valid; }
    void OnStart() override {
        calls.push_back("start");
        // Without this the status would be left to the base class; the saving test relies on an
        // activated probe being in TASK_WORKING.
        SetStatus(TASK_WORKING);
    }
    void OnStop() override { calls.push_back("stop"); }
    void Reset() override { calls.push_back("reset"); }
    bool valid = true;
    std::vector<std::string> calls;
};
const char ProbeTask::TYPE_NAME[] = "ProbeTask";

auto save = [](ProbeTask& t, xIo::xSdl::eWriter& w) { t.Save(w); };

// A proposal for one candidate.
struct Pick : Success {
    // The count rises here and falls in the destructor, so a proposal that is dropped without
    // being deleted shows up in TearDown.
    Pick(float score, xEntity::eEntity* candidate) : Success(score, "ScoredTask"), candidate(candidate) { ++alive; }
    ~Pick() override { --alive; }
    xEntity::eEntity* candidate;
    static inline int alive = 0;
};

// Offers its candidates; serves all but the refused ones.
class ScoredTask : public Task {
public:
    static const char TYPE_NAME[];
    std::unique_ptr<Task> Clone() const override { return std::make_unique<ScoredTask>(); }
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    bool RequiresPositiveScore() const override { return positive; }
    void CollectCandidates(const StaticParams*, CandidateList& list) override {
        list.insert(list.end(), candidates.begin(), candidates.end());
    }
    std::unique_ptr<Success> MakeProposal(PathsFinder& finder, float score, xEntity::eEntity* candidate) override {
        // The finder handed to a task must belong to that task's own owner.
        EXPECT_EQ(finder.Owner(), GetOwner());
        // Null means this candidate can't be served, and Propose goes on to the next best one.
        if (refused.count(candidate)) return nullptr;
        return std::make_unique<Pick>(score, candidate);
    }
    std::vector<xEntity::eEntity*> candidates;
    std::set<xEntity::eEntity*> refused;
    bool positive = true;
};
const char ScoredTask::TYPE_NAME[] = "ScoredTask";

class FixedScores : public TargetManager {
public:
    float Evaluate(xEntity::eEntity* candidate, const char* taskId) override {
        // An address comparison: the evaluator must be given the task's id pointer itself.
        EXPECT_EQ(taskId, ScoredTask::TYPE_NAME);
        // A candidate without an entry gets 0 from the map, which counts as no positive score.
        return scores[candidate];
    }
    std::map<xEntity::eEntity*, float> scores;
};

class TaskTest : public BehaviourFixture {
protected:
    void SetUp() override {
        BehaviourFixture::SetUp();
        // The counter is static, so a leak in one test would otherwise be blamed on the next one
        // too.
        Pick::alive = 0;
        owner = Soldier();
    }
    void TearDown() override {
        EXPECT_EQ(Pick::alive, 0) << "a proposal was not deleted";
        BehaviourFixture::TearDown();
    }
    std::vector<xEntity::eEntity*> Posts(int count) {
        std::vector<xEntity::eEntity*> posts;
        for (int i = 0; i < count; ++i) posts.push_back(Soldier());
        return posts;
    }
    xEntity::eEntity* owner = nullptr;
    FixedScores scores;
};

xEntity::eEntity* Chosen(const std::unique_ptr<Success>& proposal) {
    // The cast is unchecked: it holds because ScoredTask makes no other kind of proposal than
    // Pick.
    return proposal ? static_cast<const Pick&>(*proposal).candidate : nullptr;
}

TEST_F(TaskTest, ActivatingAnActiveTaskReportsAndRestartsIt) {
    ProbeTask task;
    task.Init(owner, nullptr, nullptr);
    task.Activate();
    // Capturing starts after the first activation, so the expected line can come from the second
    // one alone.
    xConsole::eCapture console;
    task.Activate();
    const std::string actor = std::to_string(owner->ActorId());
    EXPECT_EQ(console.Lines(), (std::vector<std::string>{"Actor " + actor + ". Incorrect starting task: ProbeTask (task active)."}));
    // The first "start" is from the first activation; the second activation stops and resets the
    // running task before starting it again.
    EXPECT_EQ(task.calls, (std::vector<std::string>{"start", "stop", "reset", "start"}));

    // Validation is a report, not a barrier: the task that refuses still ends up active and
    // started.
    task.valid = false;
    task.Deactivate();
    console.Clear();
    task.Activate();
    EXPECT_EQ(console.Lines(), (std::vector<std::string>{"Actor " + actor + ". Incorrect starting task: ProbeTask <validate is fail>."}));
    EXPECT_TRUE(task.IsActive());
    EXPECT_EQ(task.calls.back(), "start");
}

TEST_F(TaskTest, DeactivatingAnIdleTaskCallsNothing) {
    ProbeTask task;
    task.Deactivate();
    EXPECT_TRUE(task.calls.empty());
}

TEST_F(TaskTest, AnIdleTaskSavesAnEmptyBaseAndAWorkingOneLoadsBackWithoutStarting) {
    ProbeTask idle;
    // An idle task writes no fields, just its empty block.
    EXPECT_EQ(TestSupport::SdlStoreText(idle, save), "{base}\n");

    ProbeTask working;
    // The probe has no owner here, so activation and saving have to work without one.
    working.Activate();
    ProbeTask loaded;
    std::string text;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(working, loaded, [](ProbeTask& t, xIo::xSdl::eWriter& w) { t.Save(w); },
                                               [](ProbeTask& t, xIo::xSdl::eReader& r) { t.Load(r); }, &text));
    EXPECT_NE(text.find("active"), std::string::npos);
    EXPECT_NE(text.find("working"), std::string::npos);
    EXPECT_TRUE(loaded.IsActive());
    EXPECT_EQ(loaded.GetStatus(), TASK_WORKING);
    // Loading sets the active flag and the status directly; had it gone through OnStart, "start"
    // would be in the list.
    EXPECT_TRUE(loaded.calls.empty());
}

TEST_F(TaskTest, StatusNamesAndAnUnknownNameLoadsIdle) {
    for (TaskStatus status : {TASK_IDLE, TASK_WORKING, TASK_DONE, TASK_FAILED})
        EXPECT_EQ(TaskStatusFromName(TaskStatusName(status)), status);
    EXPECT_STREQ(TaskStatusName(TASK_FAILED), "failed");
    // Names are matched with their case, and one that isn't known falls back to idle instead of
    // failing the load.
    EXPECT_EQ(TaskStatusFromName("Working"), TASK_IDLE);
}

TEST_F(TaskTest, SettingATaskOverAnActiveOneReportsItAndStopsIt) {
    TaskManager& manager = BehaviourOf(owner);
    ProbeTask first, second;
    first.Init(owner, nullptr, nullptr);
    second.Init(owner, nullptr, nullptr);
    xDebug::eCapture reports;
    // Setting a task also activates it, which is where the first "start" below comes from.
    manager.SetCurrentTask(&first);
    manager.SetCurrentTask(&second);
    ASSERT_EQ(reports.Errors().size(), 1u);
    EXPECT_NE(reports.Errors()[0].text.find("Cannot set current task \"ProbeTask\", another task \"ProbeTask\" still active."),
              std::string::npos);
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(first.calls, (std::vector<std::string>{"start", "stop", "reset"}));
    EXPECT_EQ(manager.GetCurrentTask(), &second);

    // Null doesn't clear a task that is still active: it is reported as a second error and the
    // task stays. ResetCurrentTask is the call that empties the slot.
    manager.SetCurrentTask(nullptr);
    EXPECT_EQ(reports.Errors().size(), 2u);
    EXPECT_EQ(manager.GetCurrentTask(), &second);
    manager.ResetCurrentTask();
    EXPECT_EQ(manager.GetCurrentTaskName(), EMPTY_TASK_NAME);
}

TEST_F(TaskTest, CandidatesAreTakenByScoreSkippingThoseNotAboveZeroWhenPositiveScoresAreNeeded) {
    const auto posts = Posts(4);
    ScoredTask task;
    task.Init(owner, nullptr, &scores);
    task.candidates = posts;
    const float nan = std::nanf("");
    const struct {
        const char* name;
        std::vector<float> scores;
        bool positive;
        std::set<int> refused;
        int chosen;  // -1: none
    } cases[] = {
        {"highest wins", {1.0f, 5.0f, 3.0f, 4.0f}, true, {}, 1},
        {"a refused candidate passes to the next", {1.0f, 5.0f, 3.0f, 4.0f}, true, {1}, 3},
        {"equal scores keep their order", {2.0f, 7.0f, 7.0f, 7.0f}, true, {}, 1},
        {"0 and below are skipped", {0.0f, -1.0f, 0.0f, nan}, true, {}, -1},
        {"0 is taken when scores may be anything", {0.0f, -1.0f, nan, -2.0f}, false, {}, 0},
        {"NaN counts as 0", {-1.0f, nan, -0.5f, -2.0f}, false, {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every score, the sign rule and the refusals are set anew, so no row depends on the one
        // before it.
        for (std::size_t i = 0; i < posts.size(); ++i) scores.scores[posts[i]] = c.scores[i];
        task.positive = c.positive;
        task.refused.clear();
        for (int i : c.refused) task.refused.insert(posts[i]);
        std::unique_ptr<Success> proposal = task.Propose(nullptr);
        EXPECT_EQ(Chosen(proposal), c.chosen < 0 ? nullptr : posts[c.chosen]);
    }
}

TEST_F(TaskTest, WithoutATargetManagerTheFirstServableCandidateWinsAt100) {
    const auto posts = Posts(3);
    ScoredTask task;
    // The null third argument leaves the task without a target manager. Each candidate then counts
    // 100, so the order of the list decides: post 0 is refused and post 1 is taken.
    task.Init(owner, nullptr, nullptr);
    task.candidates = posts;
    task.refused = {posts[0]};
    std::unique_ptr<Success> proposal = task.Propose(nullptr);
    EXPECT_EQ(Chosen(proposal), posts[1]);
    EXPECT_EQ(proposal->score, 100.0f);
}

TEST_F(TaskTest, EqualScoresKeepTheirOrderPast32Candidates) {
    const auto posts = Posts(40);
    ScoredTask task;
    task.Init(owner, nullptr, &scores);
    task.candidates = posts;
    // Indexes divisible by 3 score 1 and the others 2. Of the three servable posts, 37 and 38
    // score 2 and 39 scores 1. The list is long because a standard sort may use insertion sort on
    // short ranges, which would hide the loss of order among equals.
    for (std::size_t i = 0; i < posts.size(); ++i) scores.scores[posts[i]] = i % 3 == 0 ? 1.0f : 2.0f;
    for (int i = 0; i < 39; ++i) task.refused.insert(posts[i]);
    task.refused.erase(posts[37]);
    task.refused.erase(posts[38]);
    // Score 2: 37 and 38 are servable, 37 first; score 1 (39) comes after.
    EXPECT_EQ(Chosen(task.Propose(nullptr)), posts[37]);
}

TEST_F(TaskTest, AProposalWithoutOwnerIsWrittenToTheConsole) {
    ScoredTask task;
    xConsole::eCapture console;
    // Init was not called, so there is no owner: the result is null, and the console line carries
    // the empty task name instead of this task's own.
    EXPECT_EQ(task.Propose(nullptr), nullptr);
    EXPECT_EQ(console.Lines(), (std::vector<std::string>{"Can't find owner, task \"Empty task name ...\"."}));
}

TEST_F(TaskTest, TheBestProposalKeepsTheEarlierOfEqualScoresAndDeletesTheLosers) {
    const auto posts = Posts(4);
    ScoredTask tasks[4];
    const float taskScores[] = {3.0f, 6.0f, 6.0f, 0.0f};
    TaskManager::Candidates list;
    // Each task has one candidate, giving scores of 3, 6, 6 and 0. Task 3 makes no proposal
    // because it needs a score above zero, and task 1 beats task 2 by coming first.
    for (int i = 0; i < 4; ++i) {
        tasks[i].Init(owner, nullptr, &scores);
        tasks[i].candidates = {posts[i]};
        scores.scores[posts[i]] = taskScores[i];
        list.emplace_back(nullptr, &tasks[i]);
    }
    int index = -1;
    std::unique_ptr<Success> best = TaskManager::ChooseBestProposal(list, index);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(Chosen(best), posts[1]);
    // Just the winner survives; the proposals of tasks 0 and 2 must already be destroyed.
    EXPECT_EQ(Pick::alive, 1);
    best.reset();

    index = 7;
    const TaskManager::Candidates none{{nullptr, &tasks[3]}};
    EXPECT_EQ(TaskManager::ChooseBestProposal(none, index), nullptr);
    // When no task proposes, the index keeps the caller's value, so callers must go by the
    // returned pointer.
    EXPECT_EQ(index, 7);
}

TEST_F(TaskTest, ProposeAndApplyRestartsNothingAndReportsWhetherAProposalCame) {
    const auto posts = Posts(1);
    ScoredTask task;
    task.Init(owner, nullptr, nullptr);
    EXPECT_FALSE(Task::ProposeAndApply(task, nullptr));
    task.candidates = posts;
    task.Activate();
    EXPECT_TRUE(Task::ProposeAndApply(task, nullptr));
    // A proposal that was applied leaves the task inactive although it was activated just before;
    // starting it is up to the caller.
    EXPECT_FALSE(task.IsActive());
}

}  // namespace
