// The inventions data base: the graph read into sorted descriptions and a parent matrix, the
// colours that say where an invention holds, the attribute text, the limits, the validation, and
// the sample's graph.
#include <gtest/gtest.h>

#include "InventionsFixture.h"
#include "Game/Utility/HeavyOperation.h"
#include "engine/core/ConsoleCapture.h"
#include "support/BoxCapture.h"
#include "support/MessageOf.h"
#include "txml/Graphml/GraphmlGraph.h"

namespace {

using Game::InventionInfo;
using InventionsTest::GLOBAL;
using InventionsTest::LABORATORY;

// The data base writes its lists into a vector that the caller hands over. These wrappers pass in
// a new empty one and return it, so a test can compare the whole list in one expression.
class InventionsDBTest : public InventionsTest::InventionsFixture {
protected:
    std::vector<eTag> Names() const {
        std::vector<eTag> names;
        db.ListNames(names);
        return names;
    }
    std::vector<eTag> Parents(const char* name) const {
        std::vector<eTag> names;
        db.ListParents(eTag(name), names);
        return names;
    }
};

// The nodes come as trade, arcane_lore, brewing and the edge from trade comes before the one from
// brewing, so the sorted names and the sorted parents can't be mere reading order.
TEST_F(InventionsDBTest, TheGraphGivesSortedInventionsWithTheirParents) {
    LoadGraph({{"trade", GLOBAL, " Cost Money = 150 ; building = TAVERN; building level = 1; tag = Gold; time = 30"},
               {"arcane_lore", LABORATORY, "cost money = 100; building = shrine; building level = 2; time = 20"},
               {"brewing", LABORATORY, "building = tavern; building level = 1"}},
              {{"trade", "arcane_lore"}, {"brewing", "arcane_lore"}});
    // Names are compared whole, so a lost, doubled or misplaced invention fails here before the
    // lines below dereference what Find returns.
    EXPECT_EQ(Names(), (std::vector<eTag>{eTag("arcane_lore"), eTag("brewing"), eTag("trade")}));
    const InventionInfo& trade = *db.Find(eTag("trade"));
    EXPECT_TRUE(trade.global);
    EXPECT_EQ(trade.cost.Get(Game::TreasureKeeper::MONEY), 150.0f) << "keys and values in any case, blanks around them";
    EXPECT_EQ(trade.building, xEntity::xRaw::eId("tavern"));
    EXPECT_EQ(trade.buildingLevel, 1);
    EXPECT_EQ(trade.tag, eTag("gold"));
    EXPECT_EQ(db.GetTime(eTag("trade")), 30.0f);
    // An unknown name has a research time of 0 and is no error, so a caller can't tell it by
    // GetTime from an invention that takes no time.
    EXPECT_EQ(db.GetTime(eTag("unknown")), 0.0f);
    EXPECT_FALSE(db.Find(eTag("arcane_lore"))->global);
    EXPECT_EQ(Parents("arcane_lore"), (std::vector<eTag>{eTag("brewing"), eTag("trade")}));
    EXPECT_TRUE(Parents("trade").empty());
    // The text has a fixed order, one decimal for the costs and 1 for a true flag. A cost that the
    // graph leaves out still gets its line, as 0.0, and the research time isn't written at all.
    EXPECT_EQ(trade.DescribeText(),
              "name : trade\ncost money : 150.0\ncost wood : 0.0\nbuilding : tavern\nbuilding level : 1\ntag : gold\nglobal : 1\n");

    // The list for a building holds both brewing, a laboratory's invention, and trade, a global
    // one: only the building decides, not the colour.
    xEntity::eEntity* tavern = Place("tavern", "red");
    std::vector<eTag> names;
    db.ListForBuilding(Game::Building::FromEntity(tavern), names);
    EXPECT_EQ(names, (std::vector<eTag>{eTag("brewing"), eTag("trade")}));
    names.clear();
    // Both tavern inventions need level 1 and asking for level 2 gives none, so the level isn't
    // read as "up to this level".
    db.ListForBuildingLevel(Game::Building::FromEntity(tavern), 2, names);
    EXPECT_TRUE(names.empty());
    // The browse list starts with an empty entry, ahead of the sorted names, and is filled here
    // without an object.
    xDda::eBrowseItems items;
    Game::GetInventions(items, nullptr, xDda::GIR_SHOW);
    EXPECT_EQ(items, (xDda::eBrowseItems{"", "arcane_lore", "brewing", "trade"}));
}

// One node of a colour that is neither GLOBAL nor LABORATORY costs the whole graph: trade is sound
// by itself and is dropped with it, so the count is 0 and not 1.
TEST_F(InventionsDBTest, AnotherColourEmptiesTheDataBase) {
    xConsole::eCapture console;
    LoadGraph({{"trade", GLOBAL, "building = tavern"}, {"odd", "#0000FF", "building = tavern"}});
    EXPECT_EQ(db.Count(), 0);
    // The two literals join into a single console line, and the blank at its end is part of what
    // is compared.
    EXPECT_EQ(console.Lines(), (std::vector<string>{"Unknown color for invention odd. Can't set global attribute. Inventions "
                                                    "validation failed. Inventions list cleared "}));
}

// A bad attribute or edge costs only itself, unlike an unknown colour: five lines are written and
// both inventions stay. The lines follow the order of the attribute text, with the edge after the
// nodes, and the empty items that ";;" leaves behind write nothing.
TEST_F(InventionsDBTest, UnknownKeysBadValuesAndLostEdgesAreWrittenAndPassedOver) {
    xConsole::eCapture console;
    LoadGraph({{"trade", GLOBAL, "building = tavern; colour = red; time = soon; cost money = -5; building level = 300;;"},
               {"Brewing", LABORATORY, "building = tavern"}},
              {{"Brewing", "trade"}});
    EXPECT_EQ(console.Lines(), (std::vector<string>{
                                   "Unknown invention attribute colour with value == red",
                                   "test.graphml: invention trade: \"time\" must be a number of 0 or more, found \"soon\"",
                                   "test.graphml: invention trade: \"cost money\" must be a number of 0 or more, found \"-5\"",
                                   "test.graphml: invention trade: \"building level\" must be a whole number from 0 to 255, found \"300\"",
                                   "Invàlid inventions graph edge. Source node Brewing not found. Edge ignored ",
                               }));
    ASSERT_EQ(db.Count(), 2);
    // A refused value leaves the field at 0, as if the key had not been given. The refused edge
    // likewise leaves trade without parents.
    EXPECT_EQ(db.Find(eTag("trade"))->time, 0.0f);
    EXPECT_TRUE(Parents("trade").empty());
}

// The check has to sit in the reading, because Validate checks nothing while heavy operations are
// off. Running the same graph with the switch on and off shows that the refusal doesn't depend on
// it.
TEST_F(InventionsDBTest, ANegativeResearchTimeIsRefusedWhenReadWithOrWithoutHeavyChecks) {
    // Its progress would fall every quant, and the research queued behind it would never start.
    for (bool heavy : {true, false}) {
        SCOPED_TRACE(heavy);
        Game::SetHeavyOperationAllowed(heavy);
        xConsole::eCapture console;
        // Invention b marks the border: -0.0 compares equal to 0, so it passes "0 or more" and
        // writes no line, while -1 is refused.
        LoadGraph({{"a", GLOBAL, "building = tavern; building level = 1; time = -1"},
                   {"b", GLOBAL, "building = tavern; building level = 1; time = -0.0"}});
        EXPECT_EQ(console.Lines(),
                  (std::vector<string>{"test.graphml: invention a: \"time\" must be a number of 0 or more, found \"-1\""}));
        EXPECT_EQ(db.Find(eTag("a"))->time, 0.0f);
        // Validation passes because the refused time has already become 0 by then; nothing
        // negative is left to find.
        EXPECT_TRUE(db.Validate());
    }
    // The last pass of the loop leaves the switch off, and it outlives this test's data base.
    // Without this line a later test that expects Validate to find faults would see it pass
    // everything.
    Game::SetHeavyOperationAllowed(true);
}

// A good graph is loaded first, so a count of 0 afterwards proves that the failed load also
// removed the earlier contents, and not just that nothing was added.
TEST_F(InventionsDBTest, AGraphThatDoesNotParseIsWrittenAndLeavesNothing) {
    LoadGraph({{"trade", GLOBAL, "building = tavern"}});
    xConsole::eCapture console;
    InventionsTest::NamedStream broken("<graphml><graph>", "broken.graphml");
    db.LoadFromStream(broken);
    EXPECT_EQ(db.Count(), 0);
    // The count is asserted before the first line is indexed. Only a part of that line is
    // compared, which leaves whatever else it says open.
    ASSERT_EQ(console.Lines().size(), 1u);
    EXPECT_NE(console.Lines()[0].find("Can not parse graphml document from file stream 'broken.graphml'"), std::string::npos);
}

// The nodes run from i0 to i95 and exactly fill the limit. The literal 96 pins the constant
// itself: raising the limit fails this test until the numbers here are changed too.
TEST_F(InventionsDBTest, NinetySixInventionsFitAndTheNinetySeventhIsFatalNamingTheFile) {
    std::vector<InventionsTest::GraphNode> nodes;
    for (int i = 0; i < Game::InventionsDB::MAX_INVENTIONS_COUNT; ++i)
        nodes.push_back({"i" + std::to_string(i), LABORATORY, "building = tavern; building level = 1"});
    LoadGraph(nodes);
    EXPECT_EQ(db.Count(), 96);
    nodes.push_back({"one_more", LABORATORY, "building = tavern"});
    // Within the lifetime of this object a fatal box is thrown as an exception, so the test can
    // read its text and go on. The text starts with the name that LoadGraph gives its stream.
    TestSupport::BoxCapture boxes(TestSupport::BoxCapture::ThrowOnFatal{});
    EXPECT_EQ(TestSupport::MessageOf<TestSupport::FatalBoxThrown>([&] { LoadGraph(nodes); }), "test.graphml: StackArray<96>: overflow 97");
}

// Load reads a fixed path, which this test doesn't mount first. A missing graph is an exception,
// where a graph that doesn't parse is only a console line and an empty data base.
TEST_F(InventionsDBTest, AMissingGraphStopsTheStartUp) {
    EXPECT_EQ(TestSupport::MessageOf<std::runtime_error>([&] { db.Load(); }),
              "can not load \"/gameData/inventions/inventions.graphml\"");
}

TEST_F(InventionsDBTest, TheSampleGraphHasGlobalAndLaboratoryInventions) {
    ASSERT_TRUE(MountSample());
    // The capture starts before Load, so a warning about the sample's own graph fails the test
    // even if the inventions come out right.
    xConsole::eCapture console;
    db.Load();
    EXPECT_TRUE(console.Lines().empty());
    ASSERT_EQ(Names(), (std::vector<eTag>{eTag("arcane_lore"), eTag("battle_drill"), eTag("economy"), eTag("strong_ale"),
                                          eTag("tracking_lore")}));
    EXPECT_TRUE(db.Find(eTag("economy"))->global);
    EXPECT_EQ(db.Find(eTag("economy"))->cost.Get(Game::TreasureKeeper::MONEY), 150.0f);
    EXPECT_FALSE(db.Find(eTag("arcane_lore"))->global);
    EXPECT_EQ(db.Find(eTag("arcane_lore"))->building, xEntity::xRaw::eId("temple"));
    EXPECT_EQ(Parents("arcane_lore"), (std::vector<eTag>{eTag("economy")}));
    EXPECT_TRUE(db.Find(eTag("strong_ale"))->global);
    EXPECT_EQ(db.Find(eTag("strong_ale"))->building, xEntity::xRaw::eId("tavern"));
    EXPECT_TRUE(db.Validate()) << console.Text();
}

// Each faulty graph breaks one rule and the rest of it is kept valid, so the line written can be
// traced to that rule. Expected lines also give the expected result: Validate returns true exactly
// where the list is empty.
TEST_F(InventionsDBTest, ValidationWritesTheFirstFault) {
    struct Case {
        const char* what;
        std::vector<InventionsTest::GraphNode> nodes;
        std::vector<std::pair<std::string, std::string>> edges;
        std::vector<string> lines;
    };
    // The sound case matters as a contrast: a global tavern invention may be the parent of a
    // shrine's, while a laboratory's tavern invention may not. For levels, a parent at 2 is
    // refused under a child at 1, since the child would be open before its parent.
    const std::vector<Case> cases = {
        {"sound", {{"a", GLOBAL, "building = tavern; building level = 1"}, {"b", LABORATORY, "building = shrine; building level = 1"}},
         {{"a", "b"}}, {}},
        {"twice", {{"a", GLOBAL, "building = tavern; building level = 1"}, {"a", GLOBAL, "building = tavern; building level = 1"}},
         {}, {"Inventions validation failed. Invention redefinition. Invention name : a"}},
        {"bad name", {{"a:b", GLOBAL, "building = tavern; building level = 1"}}, {},
         {"Inventions validation failed. Invlid invention name <a:b>. Invention name must be valid resource name "}},
        {"no building", {{"a", GLOBAL, "building level = 1"}}, {}, {"Inventions validation failed. Empty building name in invention a"}},
        {"unknown building", {{"a", GLOBAL, "building = palace; building level = 1"}}, {},
         {"Inventions validation failed. Building palace not valid. Check palace.def file."}},
        {"level 0", {{"a", GLOBAL, "building = tavern"}}, {}, {"Inventions validation failed. Zero building level."}},
        {"parent of another building",
         {{"a", LABORATORY, "building = tavern; building level = 1"}, {"b", LABORATORY, "building = shrine; building level = 1"}},
         {{"a", "b"}},
         {"Invention validation failed. Invention b can not be invent because it's parent a have wrong building attribute ",
          "Invention(b)->building == shrine", "Invention(a)->building == tavern"}},
        {"parent of a higher level",
         {{"a", LABORATORY, "building = tavern; building level = 2"}, {"b", LABORATORY, "building = tavern; building level = 1"}},
         {{"a", "b"}},
         {"Invention validation failed. Invention b can not be invent because it's parent a have wrong building level attribute ",
          "Invention(b)->building level == 1", "Invention(a)->building level == 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadGraph(c.nodes, c.edges);
        // The capture begins after the load, so that only what Validate writes is compared with
        // the case's lines.
        xConsole::eCapture console;
        EXPECT_EQ(db.Validate(), c.lines.empty());
        EXPECT_EQ(console.Lines(), c.lines);
    }
    Game::SetHeavyOperationAllowed(false);
    // This invention has two faults, an unknown building and no level. Either would fail
    // validation with heavy operations on.
    LoadGraph({{"a", GLOBAL, "building = palace"}});
    EXPECT_TRUE(db.Validate()) << "not checked without heavy operations";
    Game::SetHeavyOperationAllowed(true);
}

}  // namespace
