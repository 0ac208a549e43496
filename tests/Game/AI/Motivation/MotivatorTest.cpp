// The motivator's switch between work and relaxation, in the arithmetic peers share, and its
// saved form.
#include "Game/AI/Motivation/Motivator.h"

#include <gtest/gtest.h>

#include "Game/AI/AIFixture.h"
#include "engine/core/DebugCapture.h"

namespace AITest {
namespace {

using Game::AI::Motivator;
using Game::AI::MOTIVE_RELAXATION;
using Game::AI::MOTIVE_WORK;

// Checks how finished tasks move a unit from work to relaxation and back, and what a motivator
// saves. Some tests drive a bare Motivator through its setters; others go through a knight and the
// static functions that take an entity. TaskFinished counts towards the current motive, and once
// that motive is full the unit changes over. The knight's definition allows four work tasks and
// two relaxation tasks, with a "safety" entry that the motivator has no use for.
class MotivatorTest : public AIFixture {
protected:
    void SetUp() override {
        extraExtenders = R"({"motivator" {max_tasks {work 4} {relaxation 2} {safety 9}}})";
        AIFixture::SetUp();
    }
    // The number of finished work tasks after which the unit relaxes (0: never within 50).
    static int TasksToRelax(Motivator& motivator) {
        // Stops at the first task after which relaxation is current, so the motivator is left as
        // it stands right after the switch.
        for (int task = 1; task <= 50; ++task) {
            motivator.TaskFinished();
            if (motivator.CurrentMotive() == MOTIVE_RELAXATION) return task;
        }
        return 0;
    }
};

TEST_F(MotivatorTest, FinishedTasksFillTheMotiveInSinglePrecision) {
    // The 6 and 13 task cases switch one task late, at 7 and 14, while 10 switches on time. These
    // counts come from rounding in single precision, so reordering the sums or using doubles may
    // shift them. A factor of 0.5 doubles 4 tasks to 8; a maximum of 0, or refresh turned off,
    // never switches.
    const struct {
        int maxTasks;
        float factor;
        bool refresh;
        int expected;
    } cases[] = {
        {4, 1.0f, true, 4}, {6, 1.0f, true, 7}, {13, 1.0f, true, 14}, {10, 1.0f, true, 10},
        {4, 0.5f, true, 8}, {0, 1.0f, true, 0}, {4, 1.0f, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.maxTasks << " tasks, factor " << c.factor << ", refresh " << c.refresh);
        Motivator motivator;
        motivator.SetMaxTasks(MOTIVE_WORK, c.maxTasks);
        motivator.SetChangeFactor(MOTIVE_WORK, c.factor);
        motivator.SetRefresh(MOTIVE_WORK, c.refresh);
        EXPECT_EQ(TasksToRelax(motivator), c.expected);
        // When the motive changes, the work left behind starts again from zero; cases that never
        // switch have nothing to check here.
        if (c.expected) {
            EXPECT_EQ(motivator.Source(MOTIVE_WORK).Value(), 0.0f);
            EXPECT_EQ(motivator.TaskCounter(MOTIVE_WORK), 0);
        }
    }
}

TEST_F(MotivatorTest, ACompletedRelaxationSendsTheUnitBackToWork) {
    Motivator motivator;
    // One task is enough to fill work, so a single TaskFinished brings the unit to relaxation.
    motivator.SetMaxTasks(MOTIVE_WORK, 1);
    motivator.SetMaxTasks(MOTIVE_RELAXATION, 3);
    motivator.TaskFinished();
    ASSERT_EQ(motivator.CurrentMotive(), MOTIVE_RELAXATION);
    // Completing the motive ends it directly, though none of its three tasks has been finished.
    motivator.CompleteMotive(MOTIVE_RELAXATION);
    EXPECT_EQ(motivator.CurrentMotive(), MOTIVE_WORK);
    EXPECT_EQ(motivator.TaskCounter(MOTIVE_RELAXATION), 0);
}

TEST_F(MotivatorTest, TheBehaviourReadsTheMotiveAndTellsOfFinishedTasks) {
    EXPECT_EQ(Motivator::GetCurrentMotive(Knight()), MOTIVE_WORK);
    Define("plain", R"({extenders {"ideath.testdeath"}})");
    xEntity::eEntity* plain = Spawn("plain");
    // Telling a unit without a motivator about a finished task must be harmless.
    Motivator::OnTaskFinished(plain);
    EXPECT_EQ(Motivator::GetCurrentMotive(plain), MOTIVE_WORK) << "a unit without a motivator works";

    xEntity::eEntity* knight = Knight();
    // Four tasks match the definition's maximum for work.
    for (int i = 0; i < 4; ++i) Motivator::OnTaskFinished(knight);
    EXPECT_EQ(Motivator::GetCurrentMotive(knight), MOTIVE_RELAXATION);
    // Choosing the golem strategy reaches into the motivator and turns its refresh off, so later
    // tasks no longer fill the motive.
    Mind(knight).SetStrategy(Game::AI::Behaviour::GOLEM);
    EXPECT_FALSE(Motivator::Find(knight)->Refresh(MOTIVE_WORK)) << "a golem's motives stand still";
}

TEST_F(MotivatorTest, StoredStateLoadsBackAgainstTheDefinition) {
    xEntity::eEntity* knight = Knight();
    Motivator& motivator = *Motivator::Find(knight);
    EXPECT_EQ(motivator.MaxTasks(MOTIVE_WORK), 4) << "the definition's \"safety\" entry is passed over";
    // The next three calls move the state away from the definition, so that the save has something
    // to hold.
    motivator.TaskFinished();
    motivator.SetRefresh(MOTIVE_RELAXATION, false);
    motivator.SetChangeFactor(MOTIVE_RELAXATION, 0.25f);
    std::string text;
    EXPECT_TRUE(RoundTrip(motivator, PrototypeOf<Motivator>("knight"), &text));
    // The list names the motives that still refresh; relaxation was turned off above, so work
    // stands alone.
    EXPECT_NE(text.find("{update_motives\n\t{work}\n}"), std::string::npos) << text;
    EXPECT_EQ(text.find("max_tasks"), std::string::npos) << "definition data is not stored";
}

TEST_F(MotivatorTest, NegativeChangeFactorsAreRefused) {
    Motivator motivator;
    xDebug::eCapture reports;
    EXPECT_FALSE(motivator.SetChangeFactor(MOTIVE_WORK, -1.0f));
    EXPECT_EQ(motivator.ChangeFactor(MOTIVE_WORK), 1.0f);
    // Counted before the load below, so the one report belongs to the refused setter.
    ASSERT_EQ(reports.Texts().size(), 1u);
    EXPECT_NE(reports.Texts()[0].find("Invalid value, uses: (factor >= 0.0f)"), std::string::npos);
    // The same bad value is treated more strictly in a file: the setter reports it and returns
    // false, while loading throws.
    EXPECT_THROW(LoadInto(motivator, "{change_factors {work -2.0}}"), xIo::xSdl::EFormat);
}

}  // namespace
}  // namespace AITest
