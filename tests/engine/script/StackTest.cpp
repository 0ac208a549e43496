// The script machine: stacks stepping atoms that suspend, per-stack data made and destroyed once
// per visit and saved mid-wait, "{delay T}" on the game clock, instances with threads, and the
// console's waiting lines.
#include "engine/script/Stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "engine/core/QuantClock.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/script/Collection.h"
#include "engine/script/Console.h"
#include "engine/script/Instance.h"
#include "engine/script/ScriptFixture.h"
#include "support/SdlRoundTrip.h"

namespace {

using ScriptTest::Calls;

// What the test atoms did, in order: "<name>@<step>".
std::vector<string>& Log() {
    static std::vector<string> log;
    return log;
}
int g_step = 0;
int g_made = 0, g_destroyed = 0;

// {t_wait N}: suspends with the action given by the test for its first N executions on a stack,
// counting them in its per-stack data (an int it saves as {runs n}).
int g_action = 1;
class eAtom_t_wait : public xScript::eAtom {
public:
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 1); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override {
        int times = 0;
        if (!xScript::GetIntArgument(times, args[0], "")) return xScript::SetErr(result), 0;
        int& runs = *static_cast<int*>(data);
        Log().push_back("wait@" + std::to_string(g_step));
        if (runs++ < times) xScript::stack->Suspend(g_action);
        return 0;
    }
    void* DataCreate() override {
        ++g_made;
        return new int(0);
    }
    void DataDestroy(void* data) override {
        ++g_destroyed;
        delete static_cast<int*>(data);
    }
    void DataStore(xIo::xSdl::eWriter& writer, void* data) override {
        writer["runs"] << *static_cast<int*>(data) << xIo::xSdl::endl;
    }
    void DataLoad(xIo::xSdl::eReader& reader, void* data) override {
        reader.EnterBlock();
        reader >> *static_cast<int*>(data);
        reader.endb();
    }
};

// {t_mark}: logs the step it ran on.
class eAtom_t_mark : public xScript::eAtom {
public:
    int Execute(xDda::eValue&, std::span<const xDda::eValue>, void*) override {
        Log().push_back("mark@" + std::to_string(g_step));
        return 0;
    }
};

class StackTest : public ScriptTest::eFixture {
protected:
    void SetUp() override {
        eFixture::SetUp();
        xScript::StaticBase().AtomRegister("t_wait", []() -> xScript::eAtom* { return new eAtom_t_wait; });
        xScript::StaticBase().AtomRegister("t_mark", []() -> xScript::eAtom* { return new eAtom_t_mark; });
        Log().clear();
        g_step = 0;
        g_made = g_destroyed = 0;
        g_action = 1;
        eQuantImpl::Reset();
        xConsole::ResetQueue();
    }
    void TearDown() override {
        xConsole::ResetQueue();
        eQuantImpl::Reset();
        eFixture::TearDown();
    }
    // Steps the stack until it ends (at most `limit` steps); answers the steps taken.
    int RunOut(xScript::eStack& stack, int limit = 20) {
        for (g_step = 1; g_step <= limit; ++g_step)
            if (!stack.Step()) return g_step;
        return -1;
    }
};

TEST_F(StackTest, SuspendHoldsTheAtomOrYieldsOnce) {
    struct eCase {
        int action;
        const char* text;
        int steps;
        std::vector<string> log;
    };
    const eCase cases[] = {
        // Suspending with 1 on its first three steps holds the stack; the next atom runs on the fourth.
        {1, "{t_wait 3}{t_mark}", 4, {"wait@1", "wait@2", "wait@3", "wait@4", "mark@4"}},
        // Suspending with 2 ends the step once; the next atom runs on the next step, the waiting atom once.
        {2, "{t_wait 1}{t_mark}", 2, {"wait@1", "mark@2"}},
        // A yield from the last atom ends the stack on the next step.
        {2, "{t_mark}{t_wait 1}", 2, {"mark@1", "wait@1"}},
        {2, "{t_wait 1}{t_wait 1}{t_mark}", 3, {"wait@1", "wait@2", "mark@3"}},
        // Not suspending goes on at once.
        {1, "{t_wait 0}{t_mark}", 1, {"wait@1", "mark@1"}},
    };
    for (const eCase& c : cases) {
        SCOPED_TRACE(c.text);
        Log().clear();
        g_made = g_destroyed = 0;
        g_action = c.action;
        xScript::eCollection code(xScript::StaticBase());
        xScript::eStack stack;
        stack.SetCode(code.Compile(c.text));
        EXPECT_EQ(RunOut(stack), c.steps);
        EXPECT_EQ(Log(), c.log);
        // Data made once per visit of a waiting atom, destroyed when the stack left it.
        const std::string_view text = c.text;
        const int waits = static_cast<int>(std::count(text.begin(), text.end(), 'w'));
        EXPECT_EQ(g_made, waits);
        EXPECT_EQ(g_destroyed, waits);
    }
}

TEST_F(StackTest, DataIsDestroyedWhenAStackStopsOrDiesMidWait) {
    xScript::eCollection code(xScript::StaticBase());
    const auto atoms = code.Compile("{t_wait 5}");
    {
        xScript::eStack stack;
        stack.SetCode(atoms);
        EXPECT_TRUE(stack.Step());
        EXPECT_TRUE(stack.Waiting());
        stack.Stop();
        EXPECT_TRUE(stack.Ended());
        EXPECT_EQ(g_destroyed, 1);
        xScript::eStack dying;
        dying.SetCode(atoms);
        dying.Step();
    }
    EXPECT_EQ(g_made, 2);
    EXPECT_EQ(g_destroyed, 2);
}

TEST_F(StackTest, AWaitingStackIsSavedWithItsDataAndResumesOnTheSameAtom) {
    xScript::eCollection code(xScript::StaticBase());
    const auto atoms = code.Compile("{t_mark}{t_wait 3}{t_mark}");
    xScript::eStack original, restored;
    original.SetCode(atoms);
    restored.SetCode(atoms);
    g_step = 1;
    original.Step();
    g_step = 2;
    original.Step();
    string text;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
        original, restored, [](xScript::eStack& s, xIo::xSdl::eWriter& w) { s.Store(w); },
        [](xScript::eStack& s, xIo::xSdl::eReader& r) { s.Load(r); }, &text));
    EXPECT_EQ(text, "{at 1}\n{waiting}\n{data\n\t{runs 2}\n}\n");
    // Two waits left: the restored stack runs the last atom on its second step from here.
    Log().clear();
    EXPECT_EQ(RunOut(restored), 2);
    EXPECT_EQ(Log(), (std::vector<string>{"wait@1", "wait@2", "mark@2"}));
}

TEST_F(StackTest, ABadSavedStackIsRefusedAtItsPlace) {
    xScript::eCollection code(xScript::StaticBase());
    const auto atoms = code.Compile("{t_mark}{t_wait 3}");
    struct eCase {
        const char* text;
        const char* message;
    };
    const eCase cases[] = {
        {"{at 2}", "state.sav(1,6): a saved stack past its commands: at 2 of 2"},
        {"{at -1}", "state.sav(1,7): a saved stack past its commands: at -1 of 2"},
        {"{at 1}\n{jump 3}", "state.sav(2,7): unknown item \"jump\" in a saved stack"},
        {"{waiting}", "state.sav(1,10): a saved stack without {at}"},
        {"{at 1} {data {runs x}}", "state.sav(1,20): an int expected"},
    };
    for (const eCase& c : cases) {
        SCOPED_TRACE(c.text);
        xScript::eStack stack;
        stack.SetCode(atoms);
        auto reader = xIo::xSdl::eReader::FromText(c.text, "state.sav");
        try {
            stack.Load(reader);
            ADD_FAILURE() << "loaded";
        } catch (const xIo::xSdl::EFormat& error) {
            EXPECT_EQ(string(error.what()).substr(0, string(c.message).size()), c.message);
        }
        EXPECT_TRUE(stack.Ended());
    }
    EXPECT_EQ(g_made, g_destroyed);
}

TEST_F(StackTest, DelayWaitsOnTheGameClockOnly) {
    // "{delay 1.5}" at game time 100: the rest runs in the first update at or after 1600 ms.
    eQuantImpl::current = 100;
    EXPECT_TRUE(xConsole::ExecString("{delay 1.5}{zqX 1 2.5 a}\nzqX 2 0.5 b"));
    EXPECT_EQ(xConsole::Waiting(), 1);
    EXPECT_TRUE(Calls().empty());
    // The game holds: updates without game time run nothing.
    for (int i = 0; i < 10; ++i) xConsole::Update();
    EXPECT_TRUE(Calls().empty());
    eQuantImpl::current = 1599;
    xConsole::Update();
    EXPECT_TRUE(Calls().empty());
    eQuantImpl::current = 1600;
    xConsole::Update();
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Calls()[0].s, "a");
    EXPECT_EQ(Calls()[1].s, "b");
    EXPECT_EQ(xConsole::Waiting(), 0);
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(StackTest, DelayArguments) {
    // Zero yields one update; a wrong type is the typed warning and nothing waits.
    EXPECT_TRUE(xConsole::ExecString("{delay 0}{zqX 1 2.5 a}"));
    EXPECT_TRUE(Calls().empty());
    xConsole::Update();
    EXPECT_EQ(Calls().size(), 1u);

    EXPECT_FALSE(xConsole::ExecString("{delay x}{zqX 1 2.5 b}"));
    ASSERT_EQ(reports.Reports().size(), 1u);
    EXPECT_EQ(reports.Reports()[0].text, "delay: type of expr is wrong <string> (req <float>)");
    EXPECT_EQ(xConsole::Waiting(), 0);
    // The calls after a failed one still run (as on any braced line).
    EXPECT_EQ(Calls().size(), 2u);
}

TEST_F(StackTest, AResumedLineNamesItsErrorsAtTheirColumn) {
    EXPECT_TRUE(xConsole::ExecString("{delay 0} {zqNope}"));
    xConsole::Update();
    // A byte the reader refuses right after a waiting call is found when the rest runs.
    EXPECT_TRUE(xConsole::ExecString("{delay 0}\x0f{zqX 1 2.5 a}"));
    xConsole::Update();
    EXPECT_EQ(ErrorLines(), (std::vector<string>{"console(1,12): unknown command \"zqNope\"\n", "console(1,10): unexpected byte 15\n"}));
    EXPECT_TRUE(Calls().empty());
}

TEST_F(StackTest, AnInstanceKeepsAWaitingThreadAcrossStoreAndLoad) {
    xScript::eCollection code(xScript::StaticBase());
    xScript::eInstance instance(xScript::StaticBase(), &code);
    auto stack = xScript::eStack::Create(&instance);
    stack->SetCode(code.Compile("{delay 2}{t_mark}"));
    xDda::eValue result;
    const xScript::eExecId id = instance.Execute(std::move(stack), false, &result);
    ASSERT_GE(id, 0);
    EXPECT_TRUE(instance.Executing(id));
    eQuantImpl::current = 1000;
    instance.Checkup();
    EXPECT_TRUE(instance.Executing(id));

    xScript::eInstance restored(xScript::StaticBase(), &code);
    string text;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
        instance, restored, [](xScript::eInstance& i, xIo::xSdl::eWriter& w) { i.Store(w); },
        [](xScript::eInstance& i, xIo::xSdl::eReader& r) { i.Load(r); }, &text));
    EXPECT_EQ(text, "{next 1}\n{thread 0\n\t{code 0 1}\n\t{stack\n\t\t{at 0}\n\t\t{waiting}\n\t\t{data\n\t\t\t{due 2000}\n\t\t}\n\t}\n}\n");
    instance.StopAll();
    EXPECT_FALSE(instance.Executing(id));
    EXPECT_TRUE(restored.Executing(id));
    eQuantImpl::current = 1999;
    restored.Checkup();
    EXPECT_TRUE(restored.Executing(id));
    EXPECT_TRUE(Log().empty());
    eQuantImpl::current = 2000;
    restored.Checkup();
    EXPECT_FALSE(restored.Executing(id));
    EXPECT_EQ(Log().size(), 1u);

    // A thread whose code the collection does not hold is refused, as is the last id, which would
    // leave no id for the next thread.
    for (const char* refused : {"{thread 0 {code 7} {stack {at 0}}}", "{thread 2147483647 {code 0} {stack {at 0}}}",
                                "{next 2147483647}"}) {
        auto reader = xIo::xSdl::eReader::FromText(refused, "quests.sav");
        EXPECT_THROW(restored.Load(reader), xIo::xSdl::EFormat) << refused;
    }
}

TEST_F(StackTest, AStackThatEndsAtOnceStartsNoThread) {
    xScript::eCollection code(xScript::StaticBase());
    xScript::eInstance instance(xScript::StaticBase(), &code);
    auto stack = xScript::eStack::Create(&instance);
    stack->SetCode(code.Compile("{expr {! 0}}"));
    xDda::eValue result;
    EXPECT_EQ(instance.Execute(std::move(stack), false, &result), -1);
    bool value = false;
    EXPECT_TRUE(result.Get(value));
    EXPECT_TRUE(value);
    EXPECT_EQ(instance.Threads(), 0);
}

TEST_F(StackTest, LoadAtomCompilesIntoTheCurrentCollection) {
    xScript::eBase quests(&xScript::StaticBase());
    xScript::eCollection collection(quests);
    {
        xScript::eChangeCollection use(collection);
        EXPECT_NE(xScript::LoadAtom("{expr {! 0}}"), nullptr);
        EXPECT_EQ(xScript::LoadAtom("{expr}{expr}"), nullptr);
        EXPECT_EQ(xScript::LoadAtom("{nope}"), nullptr);
    }
    EXPECT_EQ(collection.Count(), 1);
    EXPECT_EQ(collection.Text(0), "{expr {! 0}}");
    EXPECT_EQ(ErrorLines(), (std::vector<string>{"script(1,7): one call expected; more follows\n",
                                                 "script(1,2): unknown command \"nope\"\n"}));
}

}  // namespace
