// Mission triggers: items loaded from and stored to a mission's "helper/triggers" block, compiled
// to script text, the trigger machine firing them in game mode, a trigger waiting on day changes
// saved and restored mid-wait, turning a completed trigger on again, and the editor's check.
#include "engine/scene/Triggers.h"

#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "TriggerTestItems.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/ConsoleOutput.h"
#include "engine/core/Random.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/StoreText.h"
#include "engine/scene/MissionCheck.h"
#include "engine/scene/SceneFiles.h"
#include "engine/core/DebugCapture.h"
#include "engine/script/Constant.h"
#include "engine/script/Evaluate.h"
#include "engine/script/RegisterScript.h"
#include "engine/script/Load.h"
#include "support/SdlRoundTrip.h"
#include "support/TempFolder.h"

namespace {

using SceneTest::SceneFixture;
using TriggerTest::Fired;

constexpr const char* SAMPLE = "single_missions/sample";
constexpr const char* SAVE = "@/saves/singles/save0/";

// Three triggers: "start" fires at once and marks; "wait" waits two day changes, then marks;
// "off" never fires while off.
constexpr const char* MISSION = R"({trigger "start"
	{condition
		{"t term" {type "T term"} {properties {value 1}}}
		{"t all" {type "T all"} {terms {"t term" {type "T term"} {properties {value 1}}} {"t text" {type "T text"} {properties {text "Tag A"} {scale 2.5}}}}}
	}
	{commands
		{"t fire" {type "T fire"}}
	}
}
{trigger "wait"
	{condition}
	{commands
		{"t days" {type "T days"} {properties {days 2}}}
		{"t fire" {type "T fire"}}
	}
}
{trigger "off"
	{off true}
	{condition
		{"t term" {type "T term"} {off true} {properties {value 0}}}
	}
	{commands
		{"t fire" {type "T fire"}}
	}
}
)";

class TriggersTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        xScript::RegisterScript();
        TriggerTest::RegisterTestItems();
        Fired() = 0;
        xRnd::Reset();
    }
    void TearDown() override {
        SceneFixture::TearDown();
        xScript::StaticBase().Reset();
        xScript::RegisterScript();
    }

    static void LoadMission(xHelper::eTriggers& triggers, const std::string& text = MISSION) {
        auto reader = xIo::xSdl::eReader::FromText(text, "sample.mi");
        triggers.LoadFrom(reader, xScene::PLACE_MISSION);
    }
    static std::string Store(xHelper::eTriggers& triggers, int place) {
        return xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) { triggers.StoreTo(w, place); });
    }
    // The sample level in game mode with the test triggers.
    static xHelper::eTriggers& LoadSample() {
        EXPECT_TRUE(Load(SAMPLE));
        xHelper::eTriggers* triggers = xHelper::eTriggers::Get();
        EXPECT_NE(triggers, nullptr);
        LoadMission(*triggers);
        xScene::eScene::the->GameMode(true);
        return *triggers;
    }
    static void Run(int quanta) {
        for (int i = 0; i < quanta; ++i) xScene::eScene::the->Quant(16);
    }
    static std::string SceneText() { return SceneTest::SceneText(); }
    static xScene::eManager& Named(xScene::eManager& manager) { return SceneTest::NamedSave(manager, SAVE, SAMPLE); }
    static bool SaveGame() {
        xScene::eManager manager(2);
        return Named(manager).Process();
    }
    static bool RestoreGame() {
        xScene::eManager manager(49);
        Named(manager).Prepare();
        const bool restored = manager.Process();
        if (restored) xScene::eScene::the->GameMode(true);
        return restored;
    }

    TestSupport::ScopedProfileFolder profile;
};

TEST_F(TriggersTest, ItemsLoadFromTheMissionAndStoreBackByteForByte) {
    xHelper::eTriggers loaded, again;
    LoadMission(loaded);
    ASSERT_EQ(loaded.Names(), (std::vector<string>{"start", "wait", "off"}));
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
        loaded, again, [](xHelper::eTriggers& t, xIo::xSdl::eWriter& w) { t.StoreTo(w, xScene::PLACE_MISSION); },
        [](xHelper::eTriggers& t, xIo::xSdl::eReader& r) { t.LoadFrom(r, xScene::PLACE_MISSION); }));
    EXPECT_FALSE(loaded.Trigger(2)->IsOn());
    EXPECT_FALSE(loaded.Trigger(2)->Condition().Terms().Item_Turn(0));
    auto* all = dynamic_cast<TriggerTest::AllItem*>(loaded.Trigger(0)->Condition().Terms().Item(1));
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->Terms().Count(), 2);
    EXPECT_EQ(dynamic_cast<TriggerTest::TextItem*>(all->Terms().Item(1))->text, "Tag A");
}

TEST_F(TriggersTest, ItemsCompileToGoldenTextsThatTheLoaderParsesTyped) {
    xHelper::eTriggers triggers;
    LoadMission(triggers);
    struct eGolden {
        int trigger;
        const char* condition;
        const char* commands;
    };
    const eGolden golden[] = {
        {0, "{expr {t_term 1} {t_all {t_term 1} {t_text \"Tag A\" 2.5} }}", "{t_fire}"},
        {1, "{expr}", "{t_days 2}{t_fire}"},
        // An item that is off is not compiled.
        {2, "{expr}", "{t_fire}"},
    };
    for (const eGolden& g : golden) {
        SCOPED_TRACE(g.condition);
        xHelper::eTrigger& trigger = *triggers.Trigger(g.trigger);
        ASSERT_TRUE(trigger.Compile());
        EXPECT_EQ(trigger.ConditionText(), g.condition);
        EXPECT_EQ(trigger.CommandsText(), g.commands);
    }
    // The first condition as atoms: expr(t_term(int), t_all(t_term(int), t_text(string, float))).
    auto reader = xIo::xSdl::eReader::FromText(triggers.Trigger(0)->ConditionText(), "golden");
    const auto atom = xScript::LoadCall(reader, xScript::StaticBase());
    std::function<string(const xScript::eAtom&)> shape = [&](const xScript::eAtom& a) {
        string text = a.Name();
        if (a.Arguments().empty()) return text;
        text += "(";
        for (std::size_t i = 0; i < a.Arguments().size(); ++i) text += (i ? ", " : "") + shape(*a.Arguments()[i]);
        return text + ")";
    };
    EXPECT_EQ(shape(*atom), "expr(t_term(int), t_all(t_term(int), t_text(string, float)))");
    xDda::eValue value;
    xScript::Evaluate(*atom, value);
    bool holds = false;
    EXPECT_TRUE(value.Get(holds) && holds);
}

TEST_F(TriggersTest, AnItemWhoseTextHoldsAQuoteOrABraceIsRefusedNamingTheTrigger) {
    for (const char* text : {"say \\\"hi\\\"", "a}b"}) {
        SCOPED_TRACE(text);
        xHelper::eTriggers triggers;
        LoadMission(triggers, std::string(R"({trigger "bad" {condition {"t text" {type "T text"} {properties {text ")") + text +
                                  R"("}}}} {commands}})");
        xConsole::eCapture console;
        EXPECT_FALSE(triggers.Trigger(0)->Compile());
        EXPECT_EQ(console.Text(), "trigger \"bad\": the item \"t text\" holds a text with '\"' or '}' and cannot be compiled\n");
    }
}

TEST_F(TriggersTest, BadMissionBlocksAreRefusedAtTheirPlace) {
    struct eCase {
        const char* text;
        const char* message;
    };
    const eCase cases[] = {
        {R"({trigger "a" {condition {"x" {type "No such item"}}}})", "sample.mi(1,51): script item \"x\": unknown item \"No such item\""},
        {R"({trigger "a" {condition {"x" {properties {value 1}}}}})", "sample.mi(1,30): script item \"x\": {type \"<display name>\"} expected first"},
        {R"({trigger "a"} {trigger "a"})", "sample.mi(1,27): trigger \"a\" is empty or there twice"},
        {R"({trigger "a" {when 3}})", "sample.mi(1,20): trigger \"a\": unknown item \"when\""},
        {R"({trigger "a" {commands {"t days" {type "T days"} {terms}}}})", "sample.mi(1,50): script item \"t days\" holds {terms} but is no condition"},
        {R"({trigger "a" {condition {"x" {type "T term"} {properties {value "many"}}}}})", "sample.mi(1,65): an int expected"},
    };
    for (const eCase& c : cases) {
        SCOPED_TRACE(c.text);
        xHelper::eTriggers triggers;
        LoadMission(triggers);
        try {
            LoadMission(triggers, c.text);
            ADD_FAILURE() << "loaded";
        } catch (const xIo::xSdl::EFormat& error) {
            EXPECT_EQ(string(error.what()).substr(0, string(c.message).size()), c.message);
        }
    }
}

TEST_F(TriggersTest, TheMachineFiresTriggersInGameModeOnceEach) {
    xHelper::eTriggers& triggers = LoadSample();
    xScene::eScene::the->GameMode(false);
    Run(3);
    EXPECT_EQ(Fired(), 0);  // the editor's level stands still
    xScene::eScene::the->GameMode(true);
    Run(1);
    EXPECT_EQ(Fired(), 1);
    EXPECT_TRUE(triggers.Trigger(0)->Completed());
    EXPECT_TRUE(triggers.Trigger(1)->Running());
    Run(10);
    EXPECT_EQ(Fired(), 1);

    // A completed trigger turned on again fires once more; one turned on stays off until then.
    ASSERT_TRUE(triggers.Turn(triggers.Item_Find("start"), true));
    Run(5);
    EXPECT_EQ(Fired(), 2);
    triggers.Trigger(0)->On(false);
    Run(1);
    EXPECT_EQ(Fired(), 3);
    ASSERT_TRUE(triggers.Turn(triggers.Item_Find("off"), true));
    Run(1);
    EXPECT_EQ(Fired(), 4);
    EXPECT_EQ(triggers.Item_Find("nothing"), -1);
    EXPECT_FALSE(triggers.Turn(7, true));
}

TEST_F(TriggersTest, ATriggerWaitingOnDaysResumesAfterASaveAndARestore) {
    xHelper::eTriggers* triggers = &LoadSample();
    Run(2);
    eEvent(TriggerTest::EV_DAY).Send();
    Run(2);
    EXPECT_EQ(Fired(), 1);
    ASSERT_TRUE(SaveGame());
    const std::string state = Store(*triggers, xScene::PLACE_STATE);
    EXPECT_NE(state.find("{trigger \"wait\"\n\t{on true}\n\t{completed false}\n\t{stack\n\t\t{at 0}\n\t\t{waiting}\n\t\t{data\n\t\t\t{seen 1}\n"),
              std::string::npos)
        << state;

    // Elsewhere two days pass; the restore brings the count of one back.
    eEvent(TriggerTest::EV_DAY).Send();
    eEvent(TriggerTest::EV_DAY).Send();
    ASSERT_TRUE(RestoreGame());
    triggers = xHelper::eTriggers::Get();
    EXPECT_EQ(Store(*triggers, xScene::PLACE_STATE), state);
    Fired() = 0;
    Run(3);
    EXPECT_EQ(Fired(), 0);
    EXPECT_TRUE(triggers->Trigger(1)->Running());
    eEvent(TriggerTest::EV_DAY).Send();
    Run(1);
    EXPECT_EQ(Fired(), 1);
    EXPECT_TRUE(triggers->Trigger(1)->Completed());
    EXPECT_FALSE(triggers->Trigger(1)->Running());
}

TEST_F(TriggersTest, AGameSavedAndRestoredHalfWayEndsAsOnePlayedStraight) {
    // Days pass on quanta 20, 45 and 70 (the wait ends on the second).
    const auto play = [](int from, int to) {
        for (int q = from; q < to; ++q) {
            if (q == 20 || q == 45 || q == 70) eEvent(TriggerTest::EV_DAY).Send();
            Run(1);
        }
    };
    LoadSample();
    play(0, 100);
    const std::string straight = SceneText();

    xRnd::Reset();
    eQuantImpl::Reset();
    LoadSample();
    play(0, 50);
    ASSERT_TRUE(SaveGame());
    play(50, 53);  // lost with the restore
    ASSERT_TRUE(RestoreGame());
    play(50, 100);
    EXPECT_EQ(SceneText(), straight);
}

TEST_F(TriggersTest, BadSavedStatesAreRefusedAndTheGameGoesOn) {
    struct eCase {
        const char* block;
        const char* message;
    };
    const eCase cases[] = {
        {R"({trigger "nobody" {on true}})", "the mission has no such trigger"},
        {R"({trigger "wait" {on true} {stack {at 5}}})", "a saved stack past its commands: at 5 of 2"},
        {R"({trigger "wait" {speed 3}})", "trigger \"wait\": unknown item \"speed\""},
        {R"({trigger "wait" {stack {at 0} {data {seen many}}}})", "an int expected"},
    };
    for (const eCase& c : cases) {
        SCOPED_TRACE(c.block);
        LoadSample();
        Run(2);
        ASSERT_TRUE(SaveGame());
        const auto file = profile.Folder() / "saves/singles/save0/state.sav";
        std::string text = TestSupport::TempFolder::Read(file);
        const std::size_t at = text.find("{\"helper/triggers\"");
        ASSERT_NE(at, std::string::npos);
        text = text.substr(0, at) + "{\"helper/triggers\" " + c.block + "}\n";
        profile.Folder().Write("saves/singles/save0/state.sav", text);
        xDebug::eCapture reports;
        EXPECT_FALSE(RestoreGame());
        ASSERT_EQ(reports.Reports().size(), 1u);
        EXPECT_NE(reports.Reports()[0].text.find(c.message), std::string::npos) << reports.Reports()[0].text;
        EXPECT_NE(reports.Reports()[0].file.find("state.sav"), std::string::npos);
        // Play goes on: a scene is there and quants.
        ASSERT_NE(xScene::eScene::the, nullptr);
        Run(1);
    }
}

TEST_F(TriggersTest, ACommandDeletingTriggersWhileTheyRunIsSafe) {
    xHelper::eTriggers& triggers = LoadSample();
    LoadMission(triggers, R"({trigger "first" {condition} {commands {"d" {type "T delete"}} {"f" {type "T fire"}}}}
{trigger "second" {condition} {commands {"f" {type "T fire"}}}})");
    Run(1);
    // "first" deleted every trigger, itself too: its step ends as it began, "second" runs no more.
    EXPECT_EQ(Fired(), 1);
    EXPECT_EQ(triggers.Count(), 0);
    Run(2);
    EXPECT_EQ(Fired(), 1);
}

TEST_F(TriggersTest, TheEditorsCheckAndSaveSendTheValidationOnce) {
    struct Counter : eEventable {
        Counter() { SetHandler(xHelper::EV_VALIDATE_MISSION_ITEMS, true); }
        void HandleEvent(const eEvent&) override { ++count; }
        int count = 0;
    } counter;
    xHelper::CheckMission();
    EXPECT_EQ(counter.count, 1);
    LoadSample();
    xScene::eManager store(1);
    store.Prepare(xScene::eLocation("copy:copy"));
    store.MapName("@/editor/copy/level.map");
    store.MissionName("@/editor/copy/copy.mi");
    EXPECT_TRUE(store.Store());
    EXPECT_EQ(counter.count, 2);
}

}  // namespace
