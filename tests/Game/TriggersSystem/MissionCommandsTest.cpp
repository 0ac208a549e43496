// The commands "Win mission", "Lose mission", "Change player gold" (twice) and "delay_days": their
// script texts and labels, how the script machine reads them back, their pages in the mission
// file, and what the win, lose and gold atoms do.
#include <gtest/gtest.h>

#include <limits>

#include "Game/TriggersSystem/Commands/System/SC_ChangePlayerGold.h"
#include "Game/TriggersSystem/Commands/System/SC_DaysDelay.h"
#include "Game/TriggersSystem/Commands/System/SC_LoseMission.h"
#include "Game/TriggersSystem/Commands/System/SC_WinMission.h"
#include "TriggersFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/ConsoleOutput.h"
#include "engine/core/ToString.h"
#include "engine/script/Arguments.h"
#include "engine/core/DebugCapture.h"
#include "engine/dda/PageRequest.h"
#include "engine/dda/Path.h"
#include "engine/dda/Service.h"
#include "engine/io/Sdl/StoreText.h"
#include "engine/scene/MissionCheck.h"
#include "engine/script/Constant.h"

namespace {

using namespace Game::TriggerSystem;
using TriggersTest::ResultEvents;

class MissionCommandsTest : public TriggersTest::TriggersFixture {};

// Returns the page as the text the service writes. The tests compare it exactly, so field order,
// tabs and line ends count.
std::string StoredCommand(xDda::eServer& server) {
    return xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& writer) { xDda::xService::Store(server, writer); });
}

void LoadCommandPage(xDda::eServer& server, const std::string& text) {
    auto reader = xIo::xSdl::eReader::FromText(text, "mission");
    xDda::xService::Load(server, reader);
}

TEST_F(MissionCommandsTest, ItemsAndAtomsAreRegisteredInTheOrderOfTheItemTable) {
    const auto names = [] {
        std::vector<std::string> found;
        for (const auto& info : xHelper::eScriptCommand::Registry()) found.push_back(info.Key());
        return found;
    };
    const std::vector<std::string> before = names();
    Game::RegisterTriggersSystem();
    EXPECT_EQ(names(), before) << "registering again changes nothing";
    // The filter keeps the registry's own order, so this checks how the five stand to each other
    // and lets other commands lie between them.
    std::vector<std::string> ours;
    for (const std::string& name : before)
        if (name == "Lose mission" || name == "Win mission" || name == "Change player gold" || name == "player.change_gold" ||
            name == "delay_days")
            ours.push_back(name);
    EXPECT_EQ(ours, (std::vector<std::string>{"Lose mission", "Win mission", "Change player gold", "player.change_gold", "delay_days"}));
    // Atom names are separate from the item names above. The last entry is the gold atom written
    // in capitals, which the lookup must find as well.
    for (const char* atom : {"Lose_mission", "Win_Mission", "SC_Change_pl_gold", "sc_delay_days", "SC_CHANGE_PL_GOLD"})
        EXPECT_NE(xScript::StaticBase().Find(atom), nullptr) << atom;
}

TEST_F(MissionCommandsTest, ScriptTextsAndLabels) {
    SC_WinMission win;
    win.Kingdoms() = "A B";
    EXPECT_EQ(Compiled(win), R"({Win_Mission  "A B"})");
    EXPECT_EQ(win.DDA_Export(), "K: A B");
    EXPECT_EQ(win.Helper().DDA_Export(), "K: A B");
    SC_LoseMission lose;
    EXPECT_EQ(Compiled(lose), R"({Lose_mission  ""})");
    EXPECT_EQ(lose.DDA_Export(), "K: ");
    SC_DaysDelay delay;
    // Whole days keep their ".0": the text is read back as a float in the next test, while a bare
    // number such as the 3 in {Win_Mission 3} is read as an int.
    delay.Days() = 2.0f;
    EXPECT_EQ(Compiled(delay), "{sc_delay_days  2.0}");
    delay.Days() = 0.5f;
    EXPECT_EQ(Compiled(delay), "{sc_delay_days  0.5}");
    // Two registry names lead to items that compile to the same atom and show the same label;
    // IR_Name and the class tell them apart.
    std::unique_ptr<xHelper::eScriptCommand> gold = xHelper::CreateCommand("Change player gold");
    std::unique_ptr<xHelper::eScriptCommand> gold2 = xHelper::CreateCommand("player.change_gold");
    ASSERT_TRUE(gold && gold2);
    for (auto* item : {gold.get(), gold2.get()}) {
        auto& change = dynamic_cast<SC_ChangePlayerGold&>(*item);
        change.Kingdom() = "k1";
        change.Gold() = -250;
        EXPECT_EQ(Compiled(change), R"({SC_Change_pl_gold  "k1" -250})");
        EXPECT_EQ(change.DDA_Export(), "K: k1; G: -250");
    }
    EXPECT_EQ(gold->IR_Name(), std::string("Change player gold"));
    EXPECT_EQ(gold2->IR_Name(), std::string("player.change_gold"));
    EXPECT_NE(dynamic_cast<SC_ChangePlayerGold2*>(gold2.get()), nullptr);
}

TEST_F(MissionCommandsTest, TheScriptMachineReadsEachTextIntoItsAtom) {
    struct eCase {
        const char* text;
        const char* atom;
        std::vector<xDda::eValue> arguments;
        bool (*isAtom)(const xScript::eAtom*);
    };
    const eCase cases[] = {
        {R"({Win_Mission  "A B"})", "Win_Mission", {xDda::eValue::Of(string("A B"))},
         [](const xScript::eAtom* a) { return dynamic_cast<const eAtom_Win_Mission*>(a) != nullptr; }},
        {R"({Lose_mission  ""})", "Lose_mission", {xDda::eValue::Of(string())},
         [](const xScript::eAtom* a) { return dynamic_cast<const eAtom_Lose_mission*>(a) != nullptr; }},
        {"{sc_delay_days  2.0}", "sc_delay_days", {xDda::eValue::Of(2.0f)},
         [](const xScript::eAtom* a) { return dynamic_cast<const eAtomDayDelay*>(a) != nullptr; }},
        {R"({SC_Change_pl_gold  "k1" -250})", "SC_Change_pl_gold", {xDda::eValue::Of(string("k1")), xDda::eValue::Of(-250)},
         [](const xScript::eAtom* a) { return dynamic_cast<const eAtom_SC_Change_pl_gold*>(a) != nullptr; }},
    };
    for (const eCase& c : cases) {
        SCOPED_TRACE(c.text);
        auto reader = xIo::xSdl::eReader::FromText(c.text, "script");
        std::unique_ptr<xScript::eAtom> atom = xScript::LoadCall(reader, xScript::StaticBase());
        EXPECT_EQ(atom->Name(), c.atom);
        EXPECT_TRUE(c.isAtom(atom.get()));
        ASSERT_EQ(atom->Arguments().size(), c.arguments.size());
        // Each argument has to be a plain constant, or the reference cast throws. -250 is expected
        // as an int value: the gold atom refuses a float in that place.
        for (size_t i = 0; i < c.arguments.size(); ++i)
            EXPECT_EQ(dynamic_cast<const xScript::eAtomConstant&>(*atom->Arguments()[i]).Value(), c.arguments[i]) << i;
    }
    // The fixed argument counts.
    for (const char* text : {"{Win_Mission}", "{sc_delay_days 1 2}", "{SC_Change_pl_gold \"k1\"}"}) {
        auto reader = xIo::xSdl::eReader::FromText(text, "script");
        // Win gets none of its one argument, the delay two instead of one, and gold one of its
        // two; each is refused while loading, before an atom could run.
        EXPECT_THROW(xScript::LoadCall(reader, xScript::StaticBase()), xIo::xSdl::EFormat) << text;
    }
}

TEST_F(MissionCommandsTest, PagesAreStoredUnderTheirEditorNames) {
    // The second object starts with its defaults, so what it holds after loading must have come
    // from the text.
    SC_WinMission win, winAgain;
    win.Kingdoms() = "k1 k2";
    EXPECT_EQ(StoredCommand(win), "{properties\n\t{kingdoms \"k1 k2\"}\n}\n");
    LoadCommandPage(winAgain, StoredCommand(win));
    EXPECT_EQ(winAgain.Kingdoms(), "k1 k2");

    SC_ChangePlayerGold gold, goldAgain;
    gold.Kingdom() = "k2";
    gold.Gold() = 75;
    EXPECT_EQ(StoredCommand(gold), "{properties\n\t{kingdom \"k2\"}\n\t{gold 75}\n}\n");
    LoadCommandPage(goldAgain, StoredCommand(gold));
    EXPECT_EQ(Compiled(goldAgain), R"({SC_Change_pl_gold  "k2" 75})");
    const xDda::ePage shown = xDda::ShowPage(gold);
    ASSERT_EQ(shown.rows.size(), 2u);
    EXPECT_EQ(shown.rows[0].info.browse, &Game::GetKingdoms);

    SC_DaysDelay delay, delayAgain;
    delay.Days() = 1.5f;
    EXPECT_EQ(StoredCommand(delay), "{\"\" 1.5}\n") << "one field without a name";
    LoadCommandPage(delayAgain, StoredCommand(delay));
    // 1.5 has an exact binary form, so it survives the trip through text and can be compared with
    // plain equality.
    EXPECT_EQ(delayAgain.Days(), 1.5f);
    const xDda::ePage delayPage = xDda::ShowPage(delay);
    ASSERT_EQ(delayPage.rows.size(), 1u);
    EXPECT_EQ(delayPage.rows[0].info, xDda::eValueInfo::WithFlag(5, true));
}

TEST_F(MissionCommandsTest, AWinnerWinsAndEveryOtherHumanKingdomLoses) {
    AddABC();
    struct eCase {
        const char* local;
        std::vector<string> results;
    };
    // The same script runs for three local players. A wins and gets aftermath 0, B is human and
    // loses with aftermath 1, and C, which is not announced as human, gets no end of the match
    // although it is the local player.
    for (const eCase& c : {eCase{"A", {"aftermath 0"}}, eCase{"B", {"aftermath 1"}}, eCase{"C", {}}}) {
        SCOPED_TRACE(c.local);
        PlayKingdom(c.local);
        ResultEvents events;
        Run(R"({Win_Mission "A"})");
        // The kingdoms' results are announced while the script runs, but the aftermath is
        // delivered by Flush. Take empties the record, so the second call shows the late part
        // alone.
        EXPECT_EQ(events.Take(), (std::vector<string>{"won A", "lost B (human)"}));
        Flush();
        EXPECT_EQ(events.Take(), c.results);
    }
}

TEST_F(MissionCommandsTest, WinAndLoseTakeTheNamesBetweenBlanks) {
    AddABC();
    PlayKingdom("A");
    ResultEvents events;
    // B is human and would lose if it were not named. A is the local player, so its win brings the
    // single aftermath 0.
    Run(R"({Win_Mission "  A   B "})");
    Flush();
    EXPECT_EQ(events.Take(), (std::vector<string>{"won A", "won B", "aftermath 0"})) << "both named: nobody lost";
    // Names are announced as written and in their order: x gets its event just as the kingdom A
    // does.
    Run(R"({Lose_mission "A  x A"})");
    Flush();
    EXPECT_EQ(events.Take(), (std::vector<string>{"lost A", "lost x", "lost A", "aftermath 1"}))
        << "a name twice: its event twice, one end of the match";
    Run(R"({Lose_mission "B"})");
    Flush();
    EXPECT_EQ(events.Take(), (std::vector<string>{"lost B"}));
}

TEST_F(MissionCommandsTest, AnEmptyListEndsTheMatchForThisPlayerAlone) {
    AddABC();
    PlayKingdom("B");
    ResultEvents events;
    // Blanks alone make an empty list. No winner is named and no losers are derived from that: the
    // human kingdom A gets no "lost" event, while the local player B gets the aftermath.
    Run(R"({Win_Mission "   "})");
    Flush();
    EXPECT_EQ(events.Take(), (std::vector<string>{"aftermath 0"}));
    Run(R"({Lose_mission ""})");
    Flush();
    EXPECT_EQ(events.Take(), (std::vector<string>{"aftermath 1"}));
}

TEST_F(MissionCommandsTest, WithoutACurrentPlayerTheKingdomsAreStillAnnounced) {
    AddABC();
    ResultEvents events;
    xDebug::eCapture reports;
    // PlayKingdom is not called here, so there is no local player to end the match for: the run
    // reports that once and no aftermath follows. The win still makes the human A and B lose,
    // although C itself is not human.
    Run(R"({Win_Mission "C"})");
    Flush();
    EXPECT_EQ(events.Take(), (std::vector<string>{"won C", "lost A (human)", "lost B (human)"}));
    EXPECT_EQ(reports.Texts(), (std::vector<string>{"Cannot find current player"}));
}

TEST_F(MissionCommandsTest, AWronglyTypedArgumentDoesNothing) {
    AddABC();
    PlayKingdom("A");
    ResultEvents events;
    xDebug::eCapture reports;
    // Argument types are not converted. The int 3 is no string, and 1.5 is not cut down to 1; both
    // calls return a value of the error type, and the message names the type found and the one
    // required.
    EXPECT_EQ(Run("{Win_Mission 3}").Type(), xScript::ErrorType());
    EXPECT_EQ(Run("{SC_Change_pl_gold \"A\" 1.5}").Type(), xScript::ErrorType());
    Flush();
    EXPECT_TRUE(events.Take().empty());
    EXPECT_EQ(reports.Texts(), (std::vector<string>{"Win_Mission: type of expr is wrong <int> (req <string>)",
                                                    "SC_Change_pl_gold: type of expr2 is wrong <float> (req <int>)"}));
    EXPECT_FLOAT_EQ(Kingdoms().FindKingdomByName("A")->Get(0), 0.0f);
}

// {kingdom, kind, amount, change} of 7000172 and {kingdom, change} of 7000175, as texts.
class GoldEvents : public eEventable {
public:
    // Listening starts with construction, so gold set earlier, such as the 100 in the clamping
    // test, leaves no text.
    GoldEvents() {
        SetHandler(Game::Kingdom::EV_TREASURY_CHANGED, true);
        SetHandler(eAtom_SC_Change_pl_gold::EV_SCRIPT_GOLD_CHANGED, true);
    }
    // DataAs gives null for other event data, and that decides which kind arrived. The amount is a
    // float and prints as "0.0", the change is an integer and prints as "-250".
    void HandleEvent(const eEvent& event) override {
        if (const auto* treasury = event.DataAs<Game::TreasuryChangedEventData>())
            texts.push_back("treasury " + treasury->kingdom->GetName().str() + " " + std::to_string(treasury->kind) + " " +
                            ToString(treasury->amount));
        else if (const auto* gold = event.DataAs<ScriptGoldChangedEventData>())
            texts.push_back("script " + gold->kingdom->GetName().str() + " " + std::to_string(gold->change));
    }
    std::vector<string> texts;
};

TEST_F(MissionCommandsTest, ChangingGoldClampsAtZeroAndAnnouncesTheChangeAsked) {
    AddKingdoms({"k1"});
    Game::Kingdom& k1 = *Kingdoms().FindKingdomByName("k1");
    k1.SetTreasure(0, 100.0f);
    GoldEvents events;
    // 100 - 250 would be -150, so the treasury stops at 0. Its event carries the new amount 0.0,
    // while the script's event, sent after it, carries the -250 asked for.
    Run(R"({SC_Change_pl_gold "k1" -250})");
    EXPECT_FLOAT_EQ(k1.Get(0), 0.0f);
    // A change of 0 is not skipped: both events are sent even though the amount stays 0.
    Run(R"({SC_Change_pl_gold "k1" 0})");
    Run(R"({SC_Change_pl_gold "k1" 40})");
    EXPECT_FLOAT_EQ(k1.Get(0), 40.0f);
    EXPECT_EQ(events.texts, (std::vector<string>{"treasury k1 0 0.0", "script k1 -250", "treasury k1 0 0.0", "script k1 0",
                                                 "treasury k1 0 40.0", "script k1 40"}));
    // Next to the largest float, 2147483647 is far less than half a rounding step, so the sum
    // rounds back to it and does not become infinite.
    k1.SetTreasure(0, std::numeric_limits<float>::max());
    Run(R"({SC_Change_pl_gold "k1" 2147483647})");
    EXPECT_EQ(k1.Get(0), std::numeric_limits<float>::max());
}

TEST_F(MissionCommandsTest, AKingdomTheMissionLacksIsReportedAndNothingMoves) {
    AddKingdoms({"k1"});
    GoldEvents events;
    xConsole::eCapture console;
    Run(R"({SC_Change_pl_gold "x" 100})");
    // An empty name does not stand for all kingdoms; it is looked up like x and fails the same
    // way, with <> in the message.
    Run(R"({SC_Change_pl_gold "" 100})");
    EXPECT_EQ(console.Lines(), (std::vector<string>{"Kingdom <x> not found. Please check triggers and quests!",
                                                    "Kingdom <> not found. Please check triggers and quests!"}));
    EXPECT_EQ(console.Pieces()[0].mode, xConsole::MODE_ERROR);
    EXPECT_TRUE(events.texts.empty());
}

TEST_F(MissionCommandsTest, TheMissionCheckReportsAGoldItemsUnknownKingdom) {
    AddKingdoms({"k1"});
    // The commands are not handed to CheckMission, which finds them by itself; they must still be
    // alive when it runs, and they are reported in the order they are declared here.
    SC_ChangePlayerGold known, unknown;
    SC_ChangePlayerGold2 unknown2;
    SC_WinMission win;
    known.Kingdom() = "k1";
    unknown.Kingdom() = "x";
    unknown2.Kingdom() = "y";
    // The unknown winner z brings no line: the check reports the gold items of both classes here,
    // and not the win item.
    win.Kingdoms() = "z";
    xConsole::eCapture console;
    xHelper::CheckMission();
    EXPECT_EQ(console.Lines(), (std::vector<string>{"Can't find kingdom <x>. Please check triggers and quests kingditions",
                                                    "Can't find kingdom <y>. Please check triggers and quests kingditions"}));
    EXPECT_EQ(unknown.Kingdom(), "x") << "nothing is changed";
}

}  // namespace
