// A building's laboratory: its research one at a time beside other laboratories, the refusal of
// global inventions, what a definition gives every such building, the saved form, the editor
// page's two functions and the checks.
#include <gtest/gtest.h>

#include "Game/PlayerManagement/InventionEventData.h"
#include "InventionsFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/dda/CallRequest.h"
#include "engine/net/Multiplayer.h"
#include "support/EventRecorder.h"

namespace {

using Game::Laboratory;
using InventionsTest::GLOBAL;
using InventionsTest::LABORATORY;

// Sets up one small invention graph for each test and drives it through the laboratories of placed
// buildings. Invent takes the price from the player and queues the research, Quant moves the time
// on until a queued invention is complete, and GetInvented shows what that one building has. The
// editor page's "Invent" goes past both the price and the wait. The base SetUp runs first because
// the graph is loaded into what it prepares.
class LaboratoryTest : public InventionsTest::InventionsFixture {
protected:
    void SetUp() override {
        InventionsFixture::SetUp();
        // One global node stands among three laboratory nodes, so a test can offer a laboratory
        // something it must refuse. The two timed researches last 0.125, a value a float holds
        // exactly, which one Quant of 125 completes. runes asks for building level 2 and is linked
        // to arcane_lore, which keeps it out of a new shrine's choices.
        LoadGraph({{"economy", GLOBAL, "building = tavern; building level = 1"},
                   {"arcane_lore", LABORATORY, "cost money = 100; building = shrine; building level = 1; time = 0.125"},
                   {"alchemy", LABORATORY, "cost money = 10; building = shrine; building level = 1; time = 0.125"},
                   {"runes", LABORATORY, "building = shrine; building level = 2"}},
                  {{"arcane_lore", "runes"}});
    }
};

TEST_F(LaboratoryTest, EachLaboratoryResearchesOneAtATimeBesideTheOthers) {
    xEntity::eEntity* first = Place("shrine", "red");
    xEntity::eEntity* second = Place("shrine", "red");
    TestSupport::EventRecorder announced{Game::Inventions::EV_INVENTED};
    LaboratoryOf(first).Invent(eTag("arcane_lore"), Red());
    LaboratoryOf(first).Invent(eTag("alchemy"), Red());
    LaboratoryOf(second).Invent(eTag("arcane_lore"), Red());
    // The price is taken when the order is given, also for alchemy, which still waits behind
    // arcane_lore: 1000 - 100 - 10 - 100 = 790.
    EXPECT_EQ(Red().Get(Game::TreasureKeeper::MONEY), 790.0f);
    EXPECT_FALSE(LaboratoryOf(first).CanInvent(eTag("arcane_lore"), Red())) << "being researched";
    // One quant is enough for one research per laboratory. Both shrines finish arcane_lore in it,
    // while alchemy in the first shrine has only moved up to be researched and needs the second
    // quant.
    Quant(1, 125);
    EXPECT_EQ(LaboratoryOf(first).GetInvented(), (std::vector<eTag>{eTag("arcane_lore")}));
    EXPECT_EQ(LaboratoryOf(second).GetInvented(), (std::vector<eTag>{eTag("arcane_lore")}));
    // The same invention is announced once for each laboratory that completes it.
    EXPECT_EQ(announced.received.size(), 2u);
    Quant(1, 125);
    EXPECT_EQ(LaboratoryOf(first).GetInvented(), (std::vector<eTag>{eTag("arcane_lore"), eTag("alchemy")}));
    EXPECT_TRUE(Game::Inventions::IsInventedInEntity(eTag("alchemy"), first));
    EXPECT_FALSE(Game::Inventions::IsInventedInEntity(eTag("alchemy"), second)) << "each building keeps its own";
}

TEST_F(LaboratoryTest, AGlobalInventionIsNotALaboratorys) {
    xEntity::eEntity* shrine = Place("shrine", "red");
    xConsole::eCapture console;
    LaboratoryOf(shrine).Invent(eTag("economy"), Red());
    LaboratoryOf(shrine).InventNow(eTag("economy"));
    // Invent and InventNow refuse with the same text, hence two equal lines. The refusal leaves
    // neither a queued order nor a finished invention behind.
    EXPECT_EQ(console.Lines(), (std::vector<string>(2, "trying to invent global invention economyin laboratory. ")));
    EXPECT_TRUE(LaboratoryOf(shrine).GetQueue().empty());
    EXPECT_TRUE(LaboratoryOf(shrine).GetInvented().empty());
}

TEST_F(LaboratoryTest, ADefinitionsInventionsBelongToEveryNewBuildingAndTheSavedFormKeepsTheRest) {
    Define("old_shrine", R"({extenders {"building"} {"entitynationality"} {"health" {value_new {max 100.0}}}
                              {"laboratory" {inventedinvention "arcane_lore"}}})");
    xEntity::eEntity* shrine = Place("old_shrine", "red");
    Laboratory& laboratory = LaboratoryOf(shrine);
    EXPECT_EQ(laboratory.GetInvented(), (std::vector<eTag>{eTag("arcane_lore")}));
    // No quant follows this order, so alchemy is still in the queue with progress 0.0 when the
    // laboratory is saved.
    laboratory.Invent(eTag("alchemy"), Red());
    std::string text;
    ASSERT_TRUE(RoundTrip(laboratory, PrototypeOf<Laboratory>("old_shrine"), &text));
    // Finished inventions are written by name alone, and a queued one as an inventor block with
    // its progress and payer. The text is compared exactly, tabs and line ends included, so a
    // change of the saved form shows up here.
    EXPECT_EQ(text, "{inventedinvention \"arcane_lore\"}\n{inventor \"alchemy\"\n\t{building 0x0000}\n\t{progress 0.0}\n\t{payer 1}\n}\n");

    xDebug::eCapture reports;
    Laboratory loaded;
    // Covers two kinds of bad input in one load: a name the graph lacks is reported and skipped,
    // and a repeated name is taken once without a report. Loading goes on after both.
    LoadInto(loaded, "{inventedinvention \"lost_art\"} {inventedinvention \"alchemy\"} {inventedinvention \"alchemy\"}");
    EXPECT_EQ(loaded.GetInvented(), (std::vector<eTag>{eTag("alchemy")}));
    EXPECT_EQ(reports.Texts(), (std::vector<string>{"Invented invention lost_art not found while loading laboratory. Invention skipped"}));
}

TEST_F(LaboratoryTest, TheEditorPageListsAndCompletesInventions) {
    // The calls below pass no player, so player 1 of the red kingdom is made the current one
    // first.
    Players().CreatePlayer("Ann", Game::KingdomDescriptor(eTag("red")));
    Players().SetCurrentPlayer(1);
    xEntity::eEntity* shrine = Place("shrine", "red");
    xConsole::eCapture console;
    ASSERT_TRUE(xDda::CallFunction(LaboratoryOf(shrine), "Enum avaliable inventions", {}));
    // The list holds what this shrine could research now: economy is global and runes needs level
    // 2, so both are left out. The lines come in the order of the names, not in that of the graph.
    EXPECT_EQ(console.Lines(), (std::vector<string>{"Invention: alchemy. Building: shrine", "Invention: arcane_lore. Building: shrine"}));

    console.Clear();
    ASSERT_TRUE(xDda::CallFunction(LaboratoryOf(shrine), "Invent", {xDda::eValue::Of(string("arcane_lore"))}));
    EXPECT_EQ(console.Lines(), (std::vector<string>{"Invention arcane_lore invented "}));
    EXPECT_TRUE(LaboratoryOf(shrine).IsInvented(eTag("arcane_lore")));
    EXPECT_EQ(Red().Get(Game::TreasureKeeper::MONEY), 1000.0f) << "completed at once, unpaid";

    // Multiplayer is started only after the first "Invent" has succeeded, so the same call is seen
    // both allowed and refused. The refused call still returns true from CallFunction; the refusal
    // shows in the console line and in the missing invention.
    Game::Multiplayer::Init("Tarvane2", eCRC(), "@/user_content/", "user_content", "1.0", nullptr);
    console.Clear();
    ASSERT_TRUE(xDda::CallFunction(LaboratoryOf(shrine), "Invent", {xDda::eValue::Of(string("alchemy"))}));
    EXPECT_EQ(console.Lines(), (std::vector<string>{"laboratory: \"Invent\" is not allowed in a multiplayer game"}));
    EXPECT_FALSE(LaboratoryOf(shrine).IsInvented(eTag("alchemy")));
}

TEST_F(LaboratoryTest, TheChecksWriteWhatIsWrong) {
    // This definition has a laboratory but no building extender, which is what Validate looks for.
    // The expected line names the entity by its definition, an underscore and its id.
    Define("lab_alone", R"({extenders {"laboratory" {inventedinvention "alchemy"}}})");
    xEntity::eEntity* alone = Spawn("lab_alone");
    // Placed first: a building without a build area has its own line from the site's tidying.
    xEntity::eEntity* shrine = Place("shrine");
    xConsole::eCapture console;
    EXPECT_FALSE(LaboratoryOf(alone).Validate());
    EXPECT_TRUE(LaboratoryOf(shrine).Validate());
    EXPECT_EQ(console.Lines(), (std::vector<string>{"Laboratory extender can not find building extender in entity lab_alone_" +
                                                    std::to_string(alone->Id().Value())}));
}

}  // namespace
