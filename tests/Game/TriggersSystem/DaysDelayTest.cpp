// "delay_days" holding a trigger's commands for game days: whole and fractional days, zero and
// negative delays, a wait saved and restored, the command run again, and stacks that wait on the
// same command at once.
#include <gtest/gtest.h>

#include "Game/TriggersSystem/DaysScriptCounter.h"
#include "TriggersFixture.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/PeerLocal.h"
#include "engine/io/Sdl/StoreText.h"
#include "engine/script/Stack.h"

namespace {

class DaysDelayTest : public TriggersTest::TriggersFixture {
protected:
    void SetUp() override {
        TriggersFixture::SetUp();
        AddKingdoms({"k1"});
    }

    // One trigger: wait `days`, then give k1 one gold (the mark that the wait is over).
    static std::string Mission(const char* days) {
        return std::string(R"({trigger "wait" {condition} {commands {"d" {type "delay_days"} {"" )") + days +
               R"(}} {"g" {type "Change player gold"} {properties {kingdom "k1"} {gold 1}}}}})";
    }
    static void Load(xHelper::eTriggers& triggers, const std::string& text, int place = xScene::PLACE_MISSION) {
        auto reader = xIo::xSdl::eReader::FromText(text, place == xScene::PLACE_STATE ? "state.sav" : "scripted.mi");
        triggers.LoadFrom(reader, place);
    }
    static std::string State(xHelper::eTriggers& triggers) {
        return xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) { triggers.StoreTo(w, xScene::PLACE_STATE); });
    }
    // One pass of the trigger machine over the trigger.
    static void Pass(xHelper::eTriggers& triggers) { triggers.Trigger(0)->Quant(); }
    static void NewDay() { eEvent(TriggersTest::EV_DAY).Send(); }
    static float Marks() { return Kingdoms().FindKingdomByName("k1")->Get(0); }

    // The passes (with a day change before each but the first) after which the mark appears.
    static int PassesUntilMarked(xHelper::eTriggers& triggers, int most = 6) {
        for (int pass = 1; pass <= most; ++pass) {
            if (pass > 1) NewDay();
            Pass(triggers);
            if (Marks() > 0.0f) return pass;
        }
        return -1;
    }
};

TEST_F(DaysDelayTest, TheStackGoesOnAtThePassAfterTheLastDayItWaitsFor) {
    struct eCase {
        const char* days;
        int pass;  // 1: no wait; 2: after one day change; ...
    };
    for (const eCase& c : {eCase{"2.0", 3}, eCase{"0.5", 2}, eCase{"1.5", 3}, eCase{"-1.0", 1}, eCase{"3", 4}}) {
        SCOPED_TRACE(c.days);
        Kingdoms().FindKingdomByName("k1")->SetTreasure(0, 0.0f);
        xHelper::eTriggers triggers;
        Load(triggers, Mission(c.days));
        xDebug::eCapture reports;
        EXPECT_EQ(PassesUntilMarked(triggers), c.pass);
        EXPECT_TRUE(reports.Texts().empty());
    }
}

TEST_F(DaysDelayTest, ZeroDaysWarnsOnceAndDoesNotWait) {
    xHelper::eTriggers triggers;
    Load(triggers, Mission("0.0"));
    xDebug::eCapture reports;
    Pass(triggers);
    ASSERT_EQ(reports.Warnings().size(), 1u);
    EXPECT_EQ(reports.Texts()[0], "sc_delay_days: zero time");
    EXPECT_NE(reports.Warnings()[0].file.find("SC_DaysDelay"), std::string::npos);
    // The command is done: the stack yielded its step and goes on with the next command.
    Pass(triggers);
    EXPECT_EQ(Marks(), 1.0f);
    EXPECT_EQ(reports.Reports().size(), 1u) << "the command ran once";
}

TEST_F(DaysDelayTest, AWaitSavedAfterOneOfThreeDaysGoesOnAfterTwoMore) {
    xHelper::eTriggers triggers;
    Load(triggers, Mission("3.0"));
    Pass(triggers);
    NewDay();
    Pass(triggers);
    const std::string state = State(triggers);
    EXPECT_NE(state.find("\t\t{data 1.0}\n"), std::string::npos) << state;

    xHelper::eTriggers restored;
    Load(restored, Mission("3.0"));
    Load(restored, state, xScene::PLACE_STATE);
    EXPECT_EQ(State(restored), state);
    triggers.Destroy();  // the saved game's own counter hears no more days
    NewDay();
    restored.Trigger(0)->Quant();
    EXPECT_EQ(Marks(), 0.0f);
    NewDay();
    restored.Trigger(0)->Quant();
    EXPECT_EQ(Marks(), 1.0f);
}

TEST_F(DaysDelayTest, ASavedCountThatIsNoWholeDayCountIsRefused) {
    for (const char* data : {"-1.0", "1.5", "\"x\"", "1e40"}) {
        SCOPED_TRACE(data);
        xHelper::eTriggers triggers;
        Load(triggers, Mission("3.0"));
        EXPECT_THROW(Load(triggers, std::string(R"({trigger "wait" {on true} {completed false} {stack {at 0} {waiting} {data )") +
                                        data + "}}}",
                          xScene::PLACE_STATE),
                     xIo::xSdl::EFormat);
    }
}

TEST_F(DaysDelayTest, TheCommandRunAgainWaitsTheFullDelayAgain) {
    xHelper::eTriggers triggers;
    Load(triggers, Mission("2.0"));
    EXPECT_EQ(PassesUntilMarked(triggers), 3);
    Pass(triggers);  // the stack ends: the trigger is completed
    ASSERT_TRUE(triggers.Trigger(0)->Completed());
    Kingdoms().FindKingdomByName("k1")->SetTreasure(0, 0.0f);
    triggers.Turn(0, true);
    EXPECT_EQ(PassesUntilMarked(triggers), 3);
}

TEST_F(DaysDelayTest, StacksOnOneCommandCountTheirOwnDays) {
    auto reader = xIo::xSdl::eReader::FromText("{sc_delay_days 2}", "script");
    std::unique_ptr<xScript::eAtom> delay = xScript::LoadCall(reader, xScript::StaticBase());
    xScript::eStack first, second;
    first.SetCode(delay.get());
    second.SetCode(delay.get());
    EXPECT_TRUE(first.Step());
    NewDay();
    EXPECT_TRUE(second.Step());
    NewDay();
    EXPECT_FALSE(first.Step()) << "two days for the first";
    EXPECT_TRUE(second.Step()) << "one day for the second";
    NewDay();
    EXPECT_FALSE(second.Step());
}

TEST(DaysScriptCounterTest, CountsOnlyWhileStartedAndFromZero) {
    Game::DaysScriptCounter counter;
    eEvent(TriggersTest::EV_DAY).Send();
    EXPECT_EQ(counter.Current(), 0.0f);
    counter.Start();
    eEvent(TriggersTest::EV_DAY).Send();
    eEvent(TriggersTest::EV_DAY).Send();
    EXPECT_EQ(counter.Current(), 2.0f);
    counter.Start();
    EXPECT_EQ(counter.Current(), 0.0f);
    // Another peer's game in the same process: its days are not this counter's.
    xCore::SetCurrentPeer(1);
    eEvent(TriggersTest::EV_DAY).Send();
    xCore::SetCurrentPeer(0);
    EXPECT_EQ(counter.Current(), 0.0f);
    eEvent(TriggersTest::EV_DAY).Send();
    EXPECT_EQ(counter.Current(), 1.0f);
}

}  // namespace
