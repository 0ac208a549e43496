// The counting terms on the sample level (the tavern 1 and hero 2 of k1, hero 3 of k2): the counts
// the atoms compare, the days an atom counts from its first evaluation, the count a trigger's
// condition keeps across a saved script state, and the counter kinds the quests look up.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Game/Buildings/Building.h"
#include "Game/Death/Death.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/TriggersSystem/ClassScriptCounter.h"
#include "Game/TriggersSystem/Commands/Entity/EntityCommandsFixture.h"
#include "Game/TriggersSystem/Conditions/SC_Counter.h"
#include "Game/TriggersSystem/DaysScriptCounter.h"
#include "Game/TriggersSystem/RawScriptCounter.h"
#include "Game/TriggersSystem/TagsScriptCounter.h"
#include "support/SdlRoundTrip.h"
#include "engine/core/DebugCapture.h"
#include "engine/entity/Tags.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/StoreText.h"
#include "engine/scene/Trigger.h"
#include "engine/script/Load.h"

namespace {

using Game::TriggerSystem::SC_Counter;

// Exercises counting terms at three depths: script atoms compiled from text and evaluated, whole
// triggers stepped with Quant, and counter objects stored and loaded directly. Time moves when a
// test sends the new-day event, and a counter adds a day only after something has started it,
// usually the first evaluation of its atom. The save tests build a trigger from mission text, step
// it, write its state as text, then read that text into a second trigger built from the same
// mission and compare how both go on.
class SC_CounterTest : public EntityCommandsTest::EntityCommandsFixture {
protected:
    // Sends one event per day. Started counters hear it at once, but a trigger notices the new
    // count only at its next Quant, so tests call that afterwards.
    static void NewDays(int days) {
        for (int i = 0; i < days; ++i) eEvent(Game::DaysScriptCounter::EV_NEW_DAY).Send();
    }
    static void Tag(xEntity::eEntity* entity, std::vector<eTag> tags) { xEntity::Tags(entity, tags); }
    // The caller owns the atom and has to keep the same object between evaluations, because a days
    // atom holds its own running count.
    static std::unique_ptr<xScript::eAtom> Compile(const std::string& text) {
        auto reader = xIo::xSdl::eReader::FromText(text, "script");
        return xScript::LoadCall(reader, xScript::StaticBase());
    }
    // Evaluating is not a pure question for a days atom: the first call starts its count. A result
    // that cannot be read as a bool also comes back as false.
    static bool Holds(xScript::eAtom& atom) {
        xDda::eValue result;
        xScript::Evaluate(atom, result);
        bool verdict = false;
        return result.Get(verdict) && verdict;
    }
    // A trigger paying k1 10 gold once its condition, a days counter of 2, holds.
    static std::unique_ptr<xHelper::eTrigger> DaysTrigger() {
        auto trigger = std::make_unique<xHelper::eTrigger>("wait");
        auto reader = xIo::xSdl::eReader::FromText(
            R"({condition {"two days" {type "Counter"} {properties {type "days"} {count 2.0}}}}
               {commands {"pay" {type "Change player gold"} {properties {kingdom "k1"} {gold 10}}}})",
            "mission");
        // Only the mission definition is read here. The condition's counter has not been asked
        // yet, so days sent before the first Quant do not count.
        trigger->LoadMission(reader);
        return trigger;
    }
    static std::string State(const xHelper::eTrigger& trigger) {
        return xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& writer) { trigger.StoreState(writer); });
    }
    // Expects a trigger that has already loaded its mission, since the state carries progress such
    // as the day count and not the definition itself.
    static void LoadState(xHelper::eTrigger& trigger, const std::string& text) {
        auto reader = xIo::xSdl::eReader::FromText(text, "state.sav");
        trigger.LoadState(reader);
    }
};

TEST_F(SC_CounterTest, TheCountsAreExactAndMeasuredAfresh) {
    const auto nothing = [] {};
    // With hero 2 already in k1 this makes four heroes. The first two rows both use it and expect
    // four, so each row has to start from a fresh level; leftovers would give seven.
    const auto threeMoreHeroes = [] {
        for (int i = 0; i < 3; ++i) SpawnOf("hero_warrior", "k1");
    };
    // Each row holds a title, a change to the world, the atom and its verdict. The comparison is
    // equality, not "at least": four heroes against 3.0 is false, against 4.0 true.
    ExpectVerdicts({
        {"class: four heroes of k1, count 3", threeMoreHeroes, R"({sc_class_counter  3.0 "hero" "k1"})", "false"},
        {"class: four heroes of k1, count 4", threeMoreHeroes, R"({sc_class_counter  4.0 "hero" "k1"})", "true"},
        {"class: buildings by their type", [] { SpawnOf("tavern", "k1"); }, R"({sc_class_counter  2.0 "tavern" "k1"})", "true"},
        {"class: a unit's type is no class", nothing, R"({sc_class_counter  0.0 "hero_warrior" "k1"})", "true"},
        {"class: count 0, nothing matching", nothing, R"({sc_class_counter  0.0 "dragon" "k1"})", "true"},
        {"class: count 0, an unknown kingdom", nothing, R"({sc_class_counter  0.0 "hero" "nobody"})", "true"},
        {"raw: k2's hero, any case", nothing, R"({sc_raw_counter  1.0 "Hero_Warrior" "k2"})", "true"},
        {"raw: buildings and units together", [] { SpawnOf("tavern", "k1"); }, R"({sc_raw_counter  2.0 "tavern" "k1"})", "true"},
        {"raw: a fraction never holds", nothing, R"({sc_raw_counter  0.5 "hero_warrior" "k1"})", "false"},
        {"raw: count 0, an unknown kingdom", nothing, R"({sc_raw_counter  0.0 "hero_warrior" "nobody"})", "true"},
        {"tags: a dead unit is not counted, a building is",
         [] {
             // Entity 3 is tagged before it dies, so it is the death and not a missing tag that
             // drops it: three tagged, less one dead unit, leaves the 2.0 the atom asks for.
             for (unsigned id : {1u, 2u, 3u}) Tag(Entity(id), {eTag("town")});
             Game::FindExtender<Game::Death>(Entity(3))->Die();
         },
         R"({sc_tags_counter  2.0 "town"})", "true"},
        {"tags: count 0, nobody tagged", nothing, R"({sc_tags_counter  0.0 "nobody"})", "true"},
        {"tags: a wrong type", nothing, R"({sc_tags_counter  1.0 2})", "error"},
    });
}

// A target count is only compared with what its counter measures: a count below 0 is met at once,
// one beyond any count never, and both are read as the mission (or a save of it) holds them. What
// is no number is refused naming the file and the block.
TEST_F(SC_CounterTest, ACountIsAnyFiniteNumber) {
    // The accepted values include a negative, a fraction, 2 to the power 32, which no 32-bit
    // unsigned holds, and -3.4e38, close to the lowest float. The refused ones are not finite.
    struct Case {
        const char* count;
        bool read;
    } const cases[] = {
        {"-1.0", true}, {"0.5", true}, {"1e9", true}, {"4294967296.0", true}, {"-3.4e38", true},
        {"nan", false}, {"inf", false}, {"-inf", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        xHelper::eTrigger trigger("wait");
        // The resource name given here is the one the error has to report back. The four closing
        // braces end count's properties, the named term and the condition, after count itself is
        // closed by the first.
        auto reader = xIo::xSdl::eReader::FromText(
            std::string(R"({condition {"two days" {type "Counter"} {properties {type "days"} {count )") + c.count + "}}}}",
            "mission.sav");
        if (c.read) {
            EXPECT_NO_THROW(trigger.LoadMission(reader));
            continue;
        }
        // A plain try block instead of EXPECT_THROW, because the error's resource and message are
        // examined. ADD_FAILURE covers the case where nothing is thrown.
        try {
            trigger.LoadMission(reader);
            ADD_FAILURE() << "loaded";
        } catch (const xIo::xSdl::EFormat& error) {
            EXPECT_EQ(error.Resource(), "mission.sav");
            EXPECT_NE(error.Message().find("\"count\" must be from "), std::string::npos) << error.what();
            EXPECT_NE(error.Message().find(" in block \""), std::string::npos) << error.what();
        }
    }
    // What matters is that LoadMission inside the helper does not throw; an exception would end
    // the test before the comparison.
    EXPECT_NE(DaysTrigger(), nullptr) << "a count of 2 loads";
}

TEST_F(SC_CounterTest, AStringCountIsReportedAndLeavesTheErrorValue) {
    // The capture has to exist before the atom runs. Comparing the whole list below also proves
    // that the wrong type is reported exactly once.
    xDebug::eCapture reports;
    EXPECT_EQ(Verdict(R"({sc_days_counter  "2"})"), "error");
    EXPECT_EQ(reports.Texts(), (std::vector<string>{"sc_days_counter: type of expr is wrong <string> (req <float>)"}));
}

TEST_F(SC_CounterTest, ADaysAtomCountsFromItsFirstEvaluationAndStaysTrue) {
    std::unique_ptr<xScript::eAtom> early = Compile("{sc_days_counter  2.0}");
    std::unique_ptr<xScript::eAtom> late = Compile("{sc_days_counter  2.0}");
    // Ten days pass between compiling and the first question. If the count ran from compilation,
    // 10 would already exceed 2 and the next check would fail.
    NewDays(10);
    EXPECT_FALSE(Holds(*early)) << "first asked on day 10";
    NewDays(1);
    EXPECT_FALSE(Holds(*early));
    // Day 11: the early atom stands at 1 and the late one starts at 0. On day 12 they stand at 2
    // and 1, on day 13 the late one reaches 2.
    EXPECT_FALSE(Holds(*late)) << "the second atom starts now";
    NewDays(1);
    EXPECT_TRUE(Holds(*early)) << "two days after its first evaluation";
    EXPECT_FALSE(Holds(*late));
    NewDays(1);
    EXPECT_TRUE(Holds(*late));
    // Day 18 is eight days after the early atom's start, so an equality test against 2 would fail
    // here. Asking twice shows that a question does not restart the count.
    NewDays(5);
    EXPECT_TRUE(Holds(*early));
    EXPECT_TRUE(Holds(*early)) << "and stays true";
}

TEST_F(SC_CounterTest, ATriggersDaysCountSurvivesASavedScriptState) {
    std::unique_ptr<xHelper::eTrigger> trigger = DaysTrigger();
    NewDays(10);
    // This first Quant starts the counter at 0 on day 10; the next day and Quant bring it to 1,
    // which is the count that gets saved.
    trigger->Quant();
    NewDays(1);
    trigger->Quant();
    ASSERT_FALSE(trigger->Completed());
    const std::string saved = State(*trigger);
    EXPECT_NE(saved.find("{condition"), std::string::npos) << saved;

    // The game loaded: a new trigger from the same mission and the state.
    std::unique_ptr<xHelper::eTrigger> loaded = DaysTrigger();
    LoadState(*loaded, saved);
    // Storing straight after loading has to give the same text, which shows that the load neither
    // lost the count nor changed it.
    EXPECT_EQ(State(*loaded), saved);
    loaded->Quant();
    EXPECT_FALSE(loaded->Completed()) << "one day of two";
    // The saved 1 plus this day makes 2. A counter that started over at the load would stand at 1
    // and leave the trigger open.
    NewDays(1);
    loaded->Quant();
    EXPECT_TRUE(loaded->Completed()) << "the day before the save counted";
}

TEST_F(SC_CounterTest, ATriggersDaysCountNotStartedAtTheSaveStartsWhenTheTriggerIsSwitchedOn) {
    // The straight game and the one saved on day 3 and loaded: the trigger is off (its condition
    // compiled, its counter never asked) until day 8, and pays two days after that.
    std::unique_ptr<xHelper::eTrigger> straight = DaysTrigger();
    std::unique_ptr<xHelper::eTrigger> saved = DaysTrigger();
    for (xHelper::eTrigger* trigger : {straight.get(), saved.get()}) {
        trigger->SetOn(false);
        // Compiling by hand gives the state a condition to store without evaluating it, which is
        // how an unstarted counter gets into a save.
        ASSERT_TRUE(trigger->Compile());
    }
    NewDays(3);
    const std::string state = State(*saved);
    // A started counter writes a number after the 1, as in "{data 1 0.0}". Its absence is what
    // tells the load to leave the counter unstarted.
    EXPECT_NE(state.find("{data 1}"), std::string::npos) << "no count to keep yet: " << state;
    std::unique_ptr<xHelper::eTrigger> loaded = DaysTrigger();
    LoadState(*loaded, state);
    EXPECT_EQ(State(*loaded), state) << "store -> load -> store";

    NewDays(5);
    // Both counters start at 0 in this Quant on day 8, so day 9 gives 1 and day 10 gives 2. Had
    // the loaded one started on day 3, it would stand at 6 on day 9 and complete too early.
    for (xHelper::eTrigger* trigger : {straight.get(), loaded.get()}) {
        trigger->SetOn(true);
        trigger->Quant();
    }
    NewDays(1);
    straight->Quant();
    loaded->Quant();
    EXPECT_FALSE(straight->Completed());
    EXPECT_FALSE(loaded->Completed()) << "the count starts when the trigger is switched on, not at the load";
    NewDays(1);
    straight->Quant();
    loaded->Quant();
    EXPECT_TRUE(straight->Completed());
    EXPECT_TRUE(loaded->Completed());

    // An older save's count of an unstarted counter reads back started, as it always did.
    std::unique_ptr<xHelper::eTrigger> older = DaysTrigger();
    std::string olderState = state;
    // 8 is the length of "{data 1}". Replacing it with an explicit 0.0 makes the counter start at
    // the load, so the two days below count although the trigger is still off.
    olderState.replace(olderState.find("{data 1}"), 8, "{data 1 0.0}");
    LoadState(*older, olderState);
    NewDays(2);
    older->SetOn(true);
    older->Quant();
    EXPECT_TRUE(older->Completed()) << "counted from the load";
}

TEST_F(SC_CounterTest, ASavedConditionThatIsNotACountIsRefusedAtItsPlace) {
    std::unique_ptr<xHelper::eTrigger> trigger = DaysTrigger();
    // One Quant starts the counter, so that the state holds a count of 0.0 to be replaced; without
    // it the text searched for below would not be there.
    trigger->Quant();
    const std::string saved = State(*trigger);
    const std::string atom = "{data 1 0.0}";
    ASSERT_NE(saved.find(atom), std::string::npos) << saved;
    // The replacements are a negative, a fraction, two values that are not finite, a different
    // leading number, a text, and a block of another name. Each goes into a fresh copy of the
    // state and a fresh trigger.
    for (const char* wrong : {"{data 1 -1.0}", "{data 1 1.5}", "{data 1 nan}", "{data 1 inf}", "{data 9 1.0}", "{data 1 \"two\"}", "{stack}"}) {
        std::string text = saved;
        text.replace(text.find(atom), atom.size(), wrong);
        std::unique_ptr<xHelper::eTrigger> loaded = DaysTrigger();
        EXPECT_THROW(LoadState(*loaded, text), xIo::xSdl::EFormat) << wrong;
    }
}

TEST_F(SC_CounterTest, EachKindIsRegisteredAndStoresAndLoadsItsForm) {
    SC_Counter counter;
    for (int kind = 1; kind <= 4; ++kind) {
        Game::ScriptCounter* held = counter.Counter(kind);
        ASSERT_NE(held, nullptr) << kind;
        EXPECT_EQ(held->Kind(), kind);
    }
    EXPECT_EQ(counter.Counter(0), nullptr);

    Game::DaysScriptCounter days, daysAgain;
    // Without Start the three days would pass unheard. The second counter is never started by
    // hand, so its 3 and its started flag can come only from the load.
    days.Start();
    NewDays(3);
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(days, daysAgain));
    EXPECT_EQ(daysAgain.GetValue(), 3.0f);
    EXPECT_TRUE(daysAgain.IsStarted()) << "a loaded days counter counts on";

    Game::ClassScriptCounter byClass, byClassAgain;
    byClass.EntityClass() = "hero";
    byClass.Kingdom() = "k1";
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(byClass, byClassAgain));
    // Only class and kingdom travel through the store; the 1 is measured in the level after
    // loading and is hero 2. The raw counter below finds hero 3 of k2 in the same way.
    EXPECT_EQ(byClassAgain.GetValue(), 1.0f);

    Game::RawScriptCounter byRaw, byRawAgain;
    byRaw.Raw() = "hero_warrior";
    byRaw.Kingdom() = "k2";
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(byRaw, byRawAgain));
    EXPECT_EQ(byRawAgain.GetValue(), 1.0f);

    Game::TagsScriptCounter byTag, byTagAgain;
    byTag.Tag() = "town";
    Tag(Entity(1), {eTag("town")});
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(byTag, byTagAgain));
    EXPECT_EQ(byTagAgain.GetValue(), 1.0f);

    // Blocks it does not know are passed over, in any order.
    Game::RawScriptCounter reordered;
    // The kingdom comes before the raw name, with an unknown block between them, so a reader
    // relying on position would fail here.
    auto reader = xIo::xSdl::eReader::FromText(R"({kingdom "k1"} {extra 1} {raw "tavern"})", "state.sav");
    reordered.Load(reader);
    EXPECT_EQ(reordered.Raw(), "tavern");
    EXPECT_EQ(reordered.Kingdom(), "k1");
}

}  // namespace
