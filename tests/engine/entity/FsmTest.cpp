// The entity state machine: states from the definition, the start state on spawn, paths entered one
// finished state at a time with OnStateChange both ways, subsets, threads and their stored form.
#include <gtest/gtest.h>

#include "engine/entity/Fsm.h"
#include "engine/entity/EntityTestSupport.h"
#include "engine/io/MemoryStream.h"

namespace {

using namespace EntityTest;
using Strings = std::vector<std::string>;

// Records each state change and, unless told otherwise, starts a thread on entering a state. The
// state then stays unfinished until the test stops that thread, which lets a test decide when the
// machine moves on.
class TestMachine : public xEntity::xFsm::eFsm {
public:
    static xEntity::eExtender* Create() { return new TestMachine; }
    static xEntity::eExtenderEntry& Entry() {
        // The same name stands in ExtenderName and in the definition's extenders block; the
        // definition finds the class through it.
        static xEntity::eExtenderEntry entry("fsm.testmachine", &Create);
        return entry;
    }
    const char* ExtenderName() const override { return "fsm.testmachine"; }
    eResource* NewObject(unsigned long) const override { return new TestMachine; }
    // Called for the state being left as well as the one being entered; only entering starts the
    // thread.
    bool OnStateChange(const std::string& state, bool entering) override {
        changes.push_back((entering ? "enter " : "leave ") + state);
        if (entering && holdOnEnter) ThreadStart(eTag("tread_pose"));
        return true;
    }
    Strings changes;
    bool holdOnEnter = true;
};

// "sleep" has no {active}, so it is inactive although DEFAULT lists it. "attack" is in DEFAULT but
// not in PANIC, which the subset test relies on.
constexpr const char* kMachine =
    "{fsm"
    "  {state \"idle\" {active} {requests \"idle\"} {next \"walk\" \"attack\"}}"
    "  {state \"walk\" {active} {requests \"walk\" \"move\"} {next \"idle\"}}"
    "  {state \"attack\" {active} {requests \"attack\"} {next \"idle\"} {restrict \"attack\"}}"
    "  {state \"sleep\" {requests \"sleep\"}}"
    "  {subset \"DEFAULT\" \"idle\" \"walk\" \"attack\" \"sleep\"}"
    "  {subset \"PANIC\" \"idle\" \"walk\"}"
    "  {start \"idle\"}"
    "}"
    "{extenders {\"fsm.testmachine\"}}";

// Spawning in SetUp already enters "idle", so each test begins with one recorded change and
// "tread_pose" running.
class FsmTest : public EntityFixture {
protected:
    void SetUp() override {
        EntityFixture::SetUp();
        // Has to follow the base SetUp, which empties the registry, and come before Define, whose
        // text names this extender.
        xEntity::RegisterExtender(TestMachine::Entry());
        Define("unit", kMachine);
        unit = Spawn("unit");
        machine = xEntity::Extender<TestMachine>(unit);
    }
    xEntity::eEntity* unit = nullptr;
    TestMachine* machine = nullptr;
};

TEST_F(FsmTest, TheMachineSharesOneSlotAndItsNameIsComposed) {
    EXPECT_EQ(xEntity::xFsm::eFsm::MakeFullName("animationsfsm"), "fsm.animationsfsm");
    ASSERT_NE(machine, nullptr);
    // Every kind of machine uses the base class's slot, so an entity has room for one, and it can
    // be looked up without knowing its class.
    EXPECT_EQ(machine->GetFastId(), xEntity::xFsm::eFsm::FindId());
    EXPECT_STREQ(machine->TypeName(), "fsm");
}

TEST_F(FsmTest, SpawnEntersTheStartState) {
    EXPECT_EQ(machine->changes, (Strings{"enter idle"}));
    EXPECT_EQ(machine->Current(), machine->FindState(eTag("idle")));
    // The start state has been entered, so none is waiting any more.
    EXPECT_EQ(machine->PendingStart(), -1);
    EXPECT_EQ(machine->Subset(), eTag("DEFAULT"));
    EXPECT_FALSE(machine->Active(machine->FindState(eTag("sleep")))) << "inactive in the definition";
}

TEST_F(FsmTest, APathIsEnteredInOrderOneFinishedStateAtATime) {
    machine->changes.clear();
    const int idle = machine->FindState(eTag("idle"));
    const int walk = machine->FindState(eTag("walk"));
    const int attack = machine->FindState(eTag("attack"));
    // The last element is the next state: walk, then idle, then attack.
    machine->StartPath({attack, idle, walk});
    // Quant returns true only when it moves to a new state. The thread started on entering idle
    // holds it here.
    EXPECT_FALSE(machine->Quant()) << "idle still holds its thread";
    machine->ThreadStop(eTag("tread_pose"));
    EXPECT_TRUE(machine->Quant());
    EXPECT_FALSE(machine->Quant());  // walk holds it now
    // Walk is still held by its own thread, so this notification changes nothing.
    xEntity::NC_Quant::Send(unit);   // the quant notification advances too
    EXPECT_EQ(machine->Current(), walk);
    // Each pair of a stopped thread and a quant moves one state further: first from walk to idle,
    // then from idle to attack.
    machine->ThreadStop(eTag("tread_pose"));
    xEntity::NC_Quant::Send(unit);
    machine->ThreadStop(eTag("tread_pose"));
    xEntity::NC_Quant::Send(unit);
    EXPECT_EQ(machine->Current(), attack);
    EXPECT_TRUE(machine->Path().empty());
    EXPECT_EQ(machine->changes, (Strings{"leave idle", "enter walk", "leave walk", "enter idle", "leave idle", "enter attack"}));

    // A state without work is finished at once: one state per quant.
    machine->holdOnEnter = false;
    // Clearing holdOnEnter affects only states entered from now on; the thread attack started
    // still has to be stopped.
    machine->ThreadStop(eTag("tread_pose"));
    machine->changes.clear();
    // Read from the end: idle first, then walk. Two quants use up the path and the third finds
    // nothing to do.
    machine->StartPath({walk, idle});
    EXPECT_TRUE(machine->Quant());
    EXPECT_TRUE(machine->Quant());
    EXPECT_FALSE(machine->Quant());
    EXPECT_EQ(machine->changes, (Strings{"leave attack", "enter idle", "leave idle", "enter walk"}));
}

TEST_F(FsmTest, SubsetsDecideWhatIsActive) {
    const int attack = machine->FindState(eTag("attack"));
    EXPECT_TRUE(machine->Active(attack));
    // True only for a real change. Naming the present subset or an unknown one gives false and
    // leaves the subset as it was.
    EXPECT_TRUE(machine->SwitchSubset(eTag("PANIC")));
    EXPECT_FALSE(machine->Active(attack));
    EXPECT_FALSE(machine->SwitchSubset(eTag("PANIC"))) << "already the subset";
    EXPECT_FALSE(machine->SwitchSubset(eTag("NOPE")));
    EXPECT_EQ(machine->Subset(), eTag("PANIC"));
    // An inactive current state is finished even while a thread runs.
    machine->SetCurrent(attack);
    // Running since SetUp's spawn entered idle, so the machine counts as finished only because
    // attack is inactive in PANIC.
    EXPECT_TRUE(machine->ThreadRunning(eTag("tread_pose")));
    EXPECT_TRUE(machine->Finished());
}

TEST_F(FsmTest, ThreadsAreStoredInTheEnginesForm) {
    // The second thread; "tread_pose" has been running since the spawn.
    machine->ThreadStart(eTag("tread_walk"));
    xIo::eMemoryStream stream;
    {
        xIo::xSdl::eWriter writer(stream);
        machine->StoreThreads(writer);
        writer.Close();
    }
    const std::string text = stream.Take();
    // Compared character by character, so the spelling of the keys "treads" and "tread" is part of
    // the stored form.
    EXPECT_EQ(text, "{treads\n\t{tread \"tread_pose\" 1}\n\t{tread \"tread_walk\" 1}\n}\n");
    // Attached to no entity, so the threads it ends up with can only come from the text.
    TestMachine other;
    auto reader = xIo::xSdl::eReader::FromText(text);
    reader.EnterBlock();
    other.LoadThreads(reader);
    EXPECT_TRUE(other.ThreadRunning(eTag("tread_pose")));
    EXPECT_TRUE(other.ThreadRunning(eTag("tread_walk")));
}

TEST_F(FsmTest, BadStateNamesAreErrorsNamingTheItem) {
    // A name can be wrong in a state's next list, in a subset or in the start entry, and a state
    // can be given twice. The texts list no extenders and nothing is spawned, so Install itself
    // has to find the error.
    const char* bad[][2] = {
        {"{fsm {state \"a\" {next \"b\"}}}", "the state \"a\" names the unknown state \"b\""},
        {"{fsm {state \"a\"} {subset \"S\" \"x\"}}", "the subset \"S\" names the unknown state \"x\""},
        {"{fsm {state \"a\"} {start \"z\"}}", "\"start\" names the unknown state \"z\""},
        {"{fsm {state \"a\"} {state \"a\"}}", "the state \"a\" is there twice"},
    };
    for (const auto& [text, message] : bad) {
        SCOPED_TRACE(text);
        auto reader = xIo::xSdl::eReader::FromText(text, "bad.def");
        try {
            xEntity::xRaw::Install(xEntity::xRaw::eId("bad"), reader);
            ADD_FAILURE() << "no error";
        } catch (const xIo::xSdl::EFormat& error) {
            EXPECT_EQ(error.Resource(), "bad.def");
            // The full error text is searched, so the place and block around the message do not
            // matter here.
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
