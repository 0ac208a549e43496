// The safety field and its emitters: the cells an emission covers, who adds and who takes away,
// the kingdoms' grids, the saved forms and the console commands.
#include "Game/AI/Safety/SafetyField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>

#include "Game/AI/AIFixture.h"
#include "Game/AI/Motivation/MotivationModifierExtender.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Level.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/KingdomEventData.h"
#include "Game/Units/SafetyEmitter.h"
#include "Game/Units/Unit.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/Event.h"
#include "engine/core/QuantClock.h"
#include "engine/scene/Clipper.h"
#include "engine/script/Console.h"

namespace AITest {
namespace {

using Game::KingdomDescriptor;
using Game::SafetyEmitter;
using Game::SafetyField;

// Places emitting units on a small map, lets the clock run until the safety field has rebuilt its
// grids, and reads the cells back per kingdom. Emission strength counts with a sign that depends
// on the relation between the emitter's kingdom and the grid's kingdom. Moving a unit or changing
// a relation shows in the grid after the next rebuild, so tests arrange the world first, call
// Rebuild, and read last. Text forms of the field and the emitter are also stored, damaged and
// loaded again, and the console commands are compared by their exact output.
KingdomDescriptor K(const char* name) { return KingdomDescriptor(eTag(name)); }

class SafetyFieldTest : public AIFixture {
protected:
    void SetUp() override {
        // Set ahead of the base SetUp, because "knight" is not defined in this class and the tests
        // count on it having this emitter: strength 2, radius 3.
        extraExtenders = R"({"unit"} {"level" {maxlevel 10}} {"safety_emitter" {power 2.0} {radius 3.0}})";
        AIFixture::SetUp();
        // A map 64 wide and high about the origin.
        xScene::ClipperCommon()->SetRect(-32.0f, -32.0f, 32.0f, 32.0f);
        // The emitter numbers match the knight's, so a difference in strength between the two
        // comes from the "hero" class and the level.
        Define("hero", std::string(R"({extenders {"entitynationality"} {"entityclasses" "unit" "hero"} {"ideath.testdeath"}
                                         {"unit"} {"level" {maxlevel 10}} {"safety_emitter" {power 2.0} {radius 3.0}}})"));
    }
    static SafetyField& Field() { return *SafetyField::Get(); }
    // One rebuild of the field.
    static void Rebuild() {
        GameMode(true);
        // Short quants run until the field reports itself initialised, three at most, so a field
        // that never gets there fails the test instead of hanging it. The long quant after them
        // carries the clock past the next update moment.
        for (int i = 0; i < 3 && !Field().IsInitialised(); ++i) Quant(1, 16);
        Quant(1, 2001);
    }
    // The unit stands on the x axis, so its centre falls in row 16, and in column (x + 32) / 2: x
    // = 10 gives 21, x = -10 gives 11. Nothing appears in the grids until the next Rebuild.
    static xEntity::eEntity* Emitting(const char* id, const char* kingdom, float x) {
        xEntity::eEntity* unit = Spawn(id);
        const Vec3 at(x, 0.0f, 0.0f);
        unit->SetPlacement(&at, nullptr);
        Game::EntityNationality::Find(unit)->SetFatherland(K(kingdom));
        Game::FindExtender<TestDeath>(unit)->SetAlive();
        return unit;
    }
    // The columns of row 16 (y = 0) where the kingdom's value is not 0.
    static std::vector<int> Covered(const char* kingdom) {
        // Negative cells count as covered too, since the test is against 0 and not for a positive
        // value.
        std::vector<int> columns;
        for (int c = 0; c < 32; ++c)
            if (Field().GetValue(K(kingdom), c, 16) != 0.0f) columns.push_back(c);
        return columns;
    }
};

TEST_F(SafetyFieldTest, ARadiusOf3AtTheOriginCoversColumns14To17) {
    Emitting("knight", "red", 0.0f);
    Rebuild();
    EXPECT_EQ(Field().WidthCellSpacing(), 2.0f);
    EXPECT_EQ(Covered("red"), (std::vector<int>{14, 15, 16, 17}));
    // The corner of the block holds the full 2 although its centre, at (-3, -3), is more than 3
    // from the origin: an emission fills a square and does not fade with distance.
    EXPECT_EQ(Field().GetValue(K("red"), 14, 14), 2.0f);
    EXPECT_EQ(Field().GetValue(K("red"), 14, 18), 0.0f);
}

TEST_F(SafetyFieldTest, AnEmissionAtTheEdgeIsHeldInsideTheGrid) {
    Emitting("knight", "red", 31.0f);
    Rebuild();
    EXPECT_EQ(Covered("red"), (std::vector<int>{30, 31})) << "30 to 33, held to 31";
    // x = 500 lies far off the map; the read falls back to column 31, which the emission covers.
    EXPECT_EQ(Field().GetValueAt(K("red"), Vec3(500.0f, 0.0f, 0.0f)), 2.0f) << "reads are held inside too";
}

TEST_F(SafetyFieldTest, AHugeRadiusCoversTheWholeGridAndAStoredOneIsBounded) {
    xEntity::eEntity* knight = Emitting("knight", "red", 0.0f);
    SafetyEmitter& emitter = *SafetyEmitter::Find(knight);
    // In cells this is 5e11 to either side, more than a 32-bit index can hold. The result must
    // still be plain: all 32 by 32 cells at 2, with no wrapped or missing range.
    emitter.SetRadius(1e12f);
    Rebuild();
    for (int column = 0; column < 32; ++column)
        for (int row = 0; row < 32; ++row) ASSERT_EQ(Field().GetValue(K("red"), column, row), 2.0f) << column << ", " << row;

    // The exception is caught by hand because its text matters: it has to name the key, the
    // permitted range and the value as it was written.
    try {
        LoadInto(emitter, "{radius 1e30}");
        FAIL() << "a radius of 1e30 was read";
    } catch (const xIo::xSdl::EFormat& error) {
        EXPECT_NE(std::string(error.what()).find("\"radius\" must be from 0.0 to 1.0e+05, found 1e30"), std::string::npos)
            << error.what();
    }
    // The older key name goes through a range check as well, and a negative radius is refused.
    EXPECT_THROW(LoadInto(emitter, "{emissionradius -1.0}"), xIo::xSdl::EFormat);
    // The upper limit itself is still accepted.
    LoadInto(emitter, "{radius 100000.0}");
    EXPECT_EQ(emitter.GetRadius(), SafetyEmitter::MAX_RADIUS);
}

TEST_F(SafetyFieldTest, EnemiesLowerTheGridNeutralsLeaveItAndAlliesRaiseIt) {
    // Relation 0 makes red and grey neutral. Blue needs no such line: its emission counts against
    // red with the relations the fixture sets up.
    Diplomacy().SetRelation(K("red"), K("grey"), 0);
    Emitting("knight", "blue", 0.0f);
    Emitting("knight", "grey", 10.0f);
    Rebuild();
    EXPECT_EQ(Field().GetValue(K("red"), 16, 16), -2.0f);
    EXPECT_EQ(Field().GetValue(K("blue"), 16, 16), 2.0f);
    EXPECT_EQ(Field().GetValue(K("red"), 21, 16), 0.0f) << "a neutral emitter";
    EXPECT_EQ(Field().GetValue(K("grey"), 21, 16), 2.0f);
}

// The blue units stand in columns 16 and 11, the red one in column 21. Their blocks are 4 columns
// wide and do not overlap, so a cell checked here holds a single emission.
TEST_F(SafetyFieldTest, EachRebuildWeighsEmissionsByTheRelationsOfItsOwnTime) {
    // Emitters of two kingdoms in turn, so each kingdom's weights serve several emissions; the
    // weights of one rebuild must not outlive it.
    Emitting("knight", "blue", 0.0f);
    Emitting("knight", "red", 10.0f);
    Emitting("knight", "blue", -10.0f);
    Rebuild();
    EXPECT_EQ(Field().GetValue(K("red"), 16, 16), -2.0f);
    EXPECT_EQ(Field().GetValue(K("red"), 11, 16), -2.0f);
    EXPECT_EQ(Field().GetValue(K("blue"), 21, 16), -2.0f);
    EXPECT_EQ(Field().GetValue(K("red"), 21, 16), 2.0f);

    // Only the relation changes; the units stay where they are. Red's cell goes from -2 to 2,
    // which also shows that a rebuild starts from empty grids: adding to the old values would give
    // 0.
    Diplomacy().SetRelation(K("red"), K("blue"), Game::Diplomacy::ALLY);
    Rebuild();
    EXPECT_EQ(Field().GetValue(K("red"), 16, 16), 2.0f);
    EXPECT_EQ(Field().GetValue(K("red"), 11, 16), 2.0f);
    EXPECT_EQ(Field().GetValue(K("blue"), 21, 16), 2.0f);
    EXPECT_EQ(Field().GetValue(K("blue"), 16, 16), 2.0f);
}

TEST_F(SafetyFieldTest, AHeroAddsItsLevelAndAUnitInABuildingEmitsNothing) {
    xEntity::eEntity* hero = Emitting("hero", "red", 0.0f);
    Game::FindExtender<Game::Level>(hero)->SetLevel(5);
    xEntity::eEntity* knight = Emitting("knight", "red", -20.0f);
    // The hero has power 2 plus level 5. The knight has a level extender too, but its strength
    // stays at its power of 2.
    EXPECT_EQ(SafetyEmitter::Find(hero)->GetStrength(), 7.0f);
    EXPECT_EQ(SafetyEmitter::Find(knight)->GetStrength(), 2.0f);
    // The strength was read before this call; what changes afterwards is the contribution to the
    // field, read at x = -20, where the knight's own 2 would otherwise stand.
    Game::Unit::FromEntity(knight)->EnterBuilding();
    Rebuild();
    EXPECT_EQ(Field().GetValue(K("red"), 16, 16), 7.0f);
    EXPECT_TRUE(Field().GetValueAt(K("red"), Vec3(-20.0f, 0.0f, 0.0f)) == 0.0f);
}

// The lone unit reads 0.5 from the field and adds its own 0.5, giving 1, so it stays calm. The
// threatened one reads -2 + 0.5 = -1.5 and adds 0.5, giving -1, which is below zero and switches
// safety mode on.
TEST_F(SafetyFieldTest, TheDangerReflexSendsAUnitToSafetyWhereEnemiesOutweighItsOwnStrength) {
    Define("coward", R"({extenders {"entitynationality"} {"entityclasses" "unit"} {"ideath.testdeath"} {"unit"}
                        {"behaviour.knightbehaviour"} {"safety_emitter" {power 0.5} {radius 3.0}}
                        {"motivationmodifier" {motivationmodifiers {"SafetyReflex"}}}})");
    FearTask::proposes = true;
    xEntity::eEntity* alone = Emitting("coward", "red", -20.0f);
    xEntity::eEntity* threatened = Emitting("coward", "red", 0.0f);
    Emitting("knight", "blue", 0.0f);
    // The strategy is set before Rebuild, because the reflex is judged during the quants that
    // Rebuild runs.
    for (xEntity::eEntity* unit : {alone, threatened}) Mind(unit).SetStrategy(Game::AI::Behaviour::EVERYDAY);
    Rebuild();
    EXPECT_FALSE(Mind(alone).IsSafetyMode());
    EXPECT_TRUE(Mind(threatened).IsSafetyMode()) << "-2 of the enemy and 0.5 of its own in the field, and its own 0.5 again";
    // With safety mode on, the "SafetyReflex" modifier does not pass, so the check of all
    // modifiers fails.
    EXPECT_FALSE(Game::AI::MotivationModifierExtender::Find(threatened)->CheckAll());
}

TEST_F(SafetyFieldTest, KingdomsGetOneGridEachAsTheyComeAndGo) {
    Rebuild();
    EXPECT_EQ(Field().Records().size(), 3u);
    eEvent(Game::Kingdoms::EV_KINGDOM_ADDED, new Game::KingdomEventData(K("red"))).Send();
    EXPECT_EQ(Field().Records().size(), 3u) << "announced twice, still one grid";
    // Removing a kingdom drops its grid, and a unit that still carries that nationality does not
    // bring it back. Reading a kingdom that has no grid answers 0 instead of failing.
    Kingdoms().RemoveKingdom(K("grey"));
    EXPECT_EQ(std::as_const(Field()).FindRecord(K("grey")), nullptr);
    Emitting("knight", "grey", 0.0f);
    EXPECT_EQ(Field().GetValueAt(K("grey"), Vec3(0.0f, 0.0f, 0.0f)), 0.0f);
}

TEST_F(SafetyFieldTest, TheFieldSavesItsResolutionAndRecomputesTheSpacingAtTheFirstUpdate) {
    // The stored spacing of 5 holds only until the first update, which derives it again from the
    // map: 64 / 32 = 2. The timer and the update period are accepted on reading but do not appear
    // in what is stored.
    LoadBlock(Field(), "{widthresolution 32.0} {heightresolution 32.0} {widthcellspacing 5.0} {heightcellspacing 5.0} {timer {x 1}} {updateperiod 3.0}");
    EXPECT_EQ(Field().WidthCellSpacing(), 5.0f);
    Rebuild();
    EXPECT_EQ(Field().WidthCellSpacing(), 2.0f);
    EXPECT_EQ(StoreBlock(Field()), "{widthresolution 32.0}\n{heightresolution 32.0}\n{widthcellspacing 2.0}\n{heightcellspacing 2.0}\n");
    EXPECT_THROW(LoadBlock(Field(), "{widthresolution 1000000.0}"), xIo::xSdl::EFormat);
}

// A saved game's state holds what the field reads until its next update: a restored game goes on
// with the grids and the update moment of the saved one, not with a rebuild of its own.
TEST_F(SafetyFieldTest, TheStateKeepsTheGridsAndTheUpdateMomentOfTheSavedGame) {
    // Both helpers use the state form of the field, which carries the due moment, the extent and
    // the grids; the block form in the test above carries resolution and spacing instead.
    const auto stateOf = [] { return StoreText([](xIo::xSdl::eWriter& w) { Field().StoreTo(w, xScene::PLACE_STATE); }); };
    const auto loadState = [](const std::string& text) {
        auto reader = xIo::xSdl::eReader::FromText(text, "@/saves/state.sav");
        Field().LoadFrom(reader, xScene::PLACE_STATE);
    };
    xEntity::eEntity* knight = Emitting("knight", "blue", 0.0f);
    Rebuild();
    const std::string saved = stateOf();
    // The 5 skips the characters of "{due ". The number is a moment on the clock, not a remaining
    // time, hence the comparison with the current quant.
    const uint32_t due = static_cast<uint32_t>(std::stoul(saved.substr(saved.find("{due ") + 5)));
    EXPECT_GT(due, eQuantImpl::current);
    EXPECT_NE(saved.find("{extent 64.0 64.0}"), std::string::npos) << saved;

    // The world moves on: the knight walks away and the field is rebuilt.
    const Vec3 away(20.0f, 0.0f, 0.0f);
    knight->SetPlacement(&away, nullptr);
    Rebuild();
    // At x = 20 the knight covers columns 24 to 27, so column 16 is empty again. This makes sure
    // that the -2 read after loading can come only from the saved text.
    ASSERT_EQ(Field().GetValue(K("red"), 16, 16), 0.0f);
    loadState(saved);
    EXPECT_EQ(Field().GetValue(K("red"), 16, 16), -2.0f) << "the saved grid";
    // Storing again must give the same text to the letter, so the due moment has to come back as
    // well as the cells.
    EXPECT_EQ(stateOf(), saved) << "store, load, store";

    // Damaged states are refused: a grid of the wrong size, a grid without the extent, a key of no
    // meaning. A state without grids (the field not yet updated, or an older save) keeps the timer
    // alone.
    for (const char* damaged : {"{due 5} {extent 64.0 64.0} {grid \"red\" 1.0 2.0}", "{grid \"red\" 1.0}",
                                "{due 5} {extent -1.0 64.0}", "{due 5} {gird 1}", "{due 5} {extent 64.0 64.0} {grid \"red\" nan}",
                                "{due 5} {due 6}", "{due 5} {extent 64.0 64.0} {extent 64.0 64.0}"})
        EXPECT_THROW(loadState(damaged), xIo::xSdl::EFormat) << damaged;
    // The field's extent is a length of the world: from 0 to the world's width, 2^21.
    for (const char* extent : {"2097153.0 64.0", "64.0 inf", "2097152.5 64.0"}) {
        // Failures are added without leaving the test, so the remaining values are still tried.
        // 2097152.5 is exact in a float, where the step at that size is 0.25, so it cannot slip
        // through by rounding down to the limit.
        try {
            loadState(std::string("{due 5} {extent ") + extent + "}");
            ADD_FAILURE() << extent << " was read";
        } catch (const xIo::xSdl::EFormat& error) {
            EXPECT_TRUE(error.Message().starts_with("\"extent\" must be from 0.0 to 2097152.0, found ")) << error.what();
            EXPECT_TRUE(error.Message().ends_with(" in block \"extent\"")) << error.what();
        }
    }
    // The limit of 2^21 itself is a valid extent.
    EXPECT_NO_THROW(loadState("{due 5} {extent 2097152.0 64.0}"));
    // A cell holds sums of strengths: one far beyond any sum is damage, refused naming the grid.
    const std::size_t grid = saved.find("{grid \"red\" ");
    ASSERT_NE(grid, std::string::npos) << saved;
    // The first cell's number runs from just behind the kingdom's name to the next space.
    // Replacing that stretch damages one cell and leaves the count of cells right, so the range
    // check is what refuses the text.
    const std::size_t first = grid + std::string("{grid \"red\" ").size();
    const std::size_t end = saved.find(' ', first);
    // The bound is 2^24 = 16777216, and 16777218 is the next float above it, since 16777217 has no
    // exact float form.
    for (const char* cell : {"-2147483648.0", "3.4e38", "16777218.0"}) {
        std::string damaged = saved;
        damaged.replace(first, end - first, cell);
        try {
            loadState(damaged);
            ADD_FAILURE() << cell << " was read";
        } catch (const xIo::xSdl::EFormat& error) {
            EXPECT_TRUE(error.Message().starts_with("\"grid\" must be from -16777216.0 to 16777216.0, found ")) << error.what();
            EXPECT_TRUE(error.Message().ends_with(" in block \"grid\"")) << error.what();
        }
    }
    std::string edge = saved;
    edge.replace(first, end - first, "-16777216.0");
    EXPECT_NO_THROW(loadState(edge));
}

TEST_F(SafetyFieldTest, TheEmitterStoresWhatDiffersAndReadsOlderNames) {
    xEntity::eEntity* knight = Emitting("knight", "red", 0.0f);
    SafetyEmitter& emitter = *SafetyEmitter::Find(knight);
    const SafetyEmitter* prototype = PrototypeOf<SafetyEmitter>("knight");
    // A value equal to the prototype's is left out, so an untouched knight stores nothing.
    EXPECT_EQ(StoreOf(emitter, prototype), "");
    // The three older key names are read here, while the text expected below uses the current
    // ones.
    LoadInto(emitter, "{isactive false} {emissionpower 4.0} {emissionradius 6.0}");
    std::string text;
    EXPECT_TRUE(RoundTrip(emitter, prototype, &text));
    EXPECT_EQ(text, "{is_active false}\n{power 4.0}\n{radius 6.0}\n");
}

TEST_F(SafetyFieldTest, TheConsoleReadsCellsAndRefusesIndicesOutsideTheGrid) {
    Emitting("knight", "red", 0.0f);
    Rebuild();
    // Indices are checked against 0 to 31, and the limit is printed as a float. An unknown kingdom
    // reads as 0.0 from the value command, while the dump command reports it as not found.
    const struct {
        const char* command;
        const char* line;
    } cases[] = {
        {"zqGetSafetyFieldValue red 16 16", "2.0\n"},
        {"zqGetSafetyFieldValue blue 16 16", "-2.0\n"},
        {"zqGetSafetyFieldValue nobody 16 16", "0.0\n"},
        {"zqGetSafetyFieldValue red 32 0", "Error : wrong width_index, it must be in range [0, 31.0];\n"},
        {"zqGetSafetyFieldValue red -1 0", "Error : wrong width_index, it must be in range [0, 31.0];\n"},
        {"zqGetSafetyFieldValue red 0 32", "Error : wrong height_index, it must be in range [0, 31.0];\n"},
        {"zqDumpSatietyField nobody grid.txt", "Kingdom nobody not found!\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // A new capture for each command keeps the output of the previous one out of the
        // comparison.
        xConsole::eCapture console;
        xConsole::ExecString(c.command);
        EXPECT_EQ(console.Text(), c.line);
    }
}

TEST_F(SafetyFieldTest, TheDumpIsTheNameAnEmptyLineAndOneLinePerRow) {
    std::ostringstream none;
    Field().Dump(K("nobody"), none);
    EXPECT_EQ(none.str(), "") << "a kingdom without a grid";
    Emitting("knight", "red", 0.0f);
    Rebuild();
    std::ostringstream dump;
    Field().Dump(K("red"), dump);
    const std::string text = dump.str();
    EXPECT_EQ(text.substr(0, 7), "red\n\n0 ");
    // One line for the name, one empty line and 32 rows make 34 line ends.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 34);
    // Fourteen zeros, the four covered columns 14 to 17, and fourteen zeros again; each number is
    // followed by a space, the last one included. The line end put in front in the search ties the
    // match to the start of a line.
    const std::string row16 = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 2 2 2 2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 \n";
    EXPECT_NE(text.find("\n" + row16), std::string::npos) << text;
}

}  // namespace
}  // namespace AITest
