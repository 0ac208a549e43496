// Homes: visitors listed once in order of arrival, residents sorted by level, a visitor moving in,
// the building told of the first resident and the last one out (visual state, events), the perk
// lists of the definition, units that go away leaving nulls that a quant in game mode drops, the
// getter's report, and the saved lists.
#include "Game/EntityExtenders/Home.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/UnitFixture.h"
#include "Game/EntityExtenders/VisialStateManager.h"
#include "engine/core/DebugCapture.h"
#include "support/BoxCapture.h"
#include "support/EventRecorder.h"
#include "engine/entity/Delete.h"
#include "engine/io/DiskName.h"
#include "engine/io/Sdl/Format.h"

namespace {

using Game::Home;

// Exercises the home extender of a building, which keeps visitors in order of arrival and
// residents in order of level. Tests add and remove spawned units on an inn made afresh for each
// test, then compare the lists, the building's visual state and the events sent. The inn has
// building and visual state extenders because the home tells its building about arrivals and
// departures. The levelN units supply the sort key and the peasant has none, so it can visit but
// not move in. Loading is mostly tested on free-standing Home objects, which leaves the inn's own
// lists untouched.
class HomeTest : public WorldModelTest::UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        // "rested" is given twice to show that a repeated perk is listed once.
        Define("inn", R"({extenders {"building"} {"visialstatemanager"}
                                   {"home" {enter_perks "rested" "fed" "rested"} {leave_perks "tired"}}})");
        for (int level : {2, 5, 9}) Define("level" + std::to_string(level), R"({extenders {"level" {maxlevel 10} {currentlevel )" + std::to_string(level) + "}}}");
        Define("peasant", "{radius 1.0}");
        inn = Spawn("inn");
        home = Game::FindExtender<Home>(inn);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use this
        // pointer unchecked.
        ASSERT_NE(home, nullptr);
    }

    // An id as the saved form writes it: "0x0012".
    static std::string HexId(const xEntity::eEntity* entity) {
        // Room for "0x", four digits and the terminator. Shorter ids are padded with zeros: 18
        // becomes "0x0012".
        char text[8];
        std::snprintf(text, sizeof text, "0x%04x", static_cast<unsigned>(entity->ActorId()));
        return text;
    }
    // Copies into a plain vector so that a whole list is compared at once, with entries of
    // departed units showing as null.
    static std::vector<xEntity::eEntity*> List(const Utility::EntitySmartVector& list) { return {list.begin(), list.end()}; }

    xEntity::eEntity* inn = nullptr;
    Home* home = nullptr;
};

TEST_F(HomeTest, AVisitorIsListedOnceInOrderOfArrival) {
    xEntity::eEntity* first = Spawn("peasant");
    xEntity::eEntity* second = Spawn("peasant");
    EXPECT_FALSE(home->HasVisitor(first));
    EXPECT_TRUE(home->AddVisitor(first));
    EXPECT_TRUE(home->AddVisitor(second));
    // A second arrival of the same unit is refused and does not move it to the end, as the order
    // checked below shows.
    EXPECT_FALSE(home->AddVisitor(first));
    EXPECT_FALSE(home->AddVisitor(nullptr));
    EXPECT_TRUE(home->HasVisitor(first));
    EXPECT_FALSE(home->HasVisitor(inn));
    EXPECT_FALSE(home->HasVisitor(nullptr));
    EXPECT_EQ(List(home->Visitors()), (std::vector<xEntity::eEntity*>{first, second}));
    // Visiting alone does not make a unit a resident.
    EXPECT_TRUE(home->Residents().empty());
}

TEST_F(HomeTest, ResidentsAreSortedByLevelAndAVisitorMovingInStopsVisiting) {
    xEntity::eEntity* five = Spawn("level5");
    xEntity::eEntity* two = Spawn("level2");
    xEntity::eEntity* nine = Spawn("level9");
    xEntity::eEntity* otherTwo = Spawn("level2");
    // Visits before it moves in, so that AddUnit has an entry to take off the visitor list.
    home->AddVisitor(two);
    EXPECT_TRUE(home->AddUnit(five));
    EXPECT_TRUE(home->AddUnit(two));
    EXPECT_TRUE(home->AddUnit(nine));
    // Arrivals of level 5, 2, 9 and 2 give {5}, {2,5}, {2,5,9} and then {2,2,5,9}: a newcomer goes
    // behind residents of its own level.
    EXPECT_TRUE(home->AddUnit(otherTwo));
    EXPECT_FALSE(home->AddUnit(two));
    EXPECT_FALSE(home->AddUnit(nullptr));
    EXPECT_EQ(List(home->Residents()), (std::vector<xEntity::eEntity*>{two, otherTwo, five, nine})) << "equal levels keep their order";
    EXPECT_FALSE(home->HasVisitor(two));
    EXPECT_TRUE(home->HasUnit(two));

    EXPECT_TRUE(home->RemoveUnit(five));
    EXPECT_FALSE(home->RemoveUnit(five));
    EXPECT_FALSE(home->HasUnit(five));
    EXPECT_EQ(List(home->Residents()), (std::vector<xEntity::eEntity*>{two, otherTwo, nine}));
    // This unit was a resident but never a visitor; the two lists are separate and removal from
    // the wrong one fails.
    EXPECT_FALSE(home->RemoveVisitor(five));
}

TEST_F(HomeTest, TheFirstResidentAndTheLastOneOutChangeTheBuildingsStateAndSendTheEvents) {
    TestSupport::EventRecorder events{Home::EV_UNIT_ENTERED, Home::EV_UNIT_LEFT};
    const Game::VisialStateManager* manager = Game::VisialStateManager::Get(inn);
    ASSERT_NE(manager, nullptr);
    xEntity::eEntity* first = Spawn("level5");
    xEntity::eEntity* second = Spawn("level2");
    home->AddUnit(first);
    EXPECT_EQ(manager->GetStateDescription(), "IDLE ; PEOPLE_INSIDE ; ENTERING_HERO ;");
    // An arrival in an inhabited house still sends its event, but the people state is already set.
    home->AddUnit(second);
    // One resident remains, so only the hero part of the state turns to leaving. The people part
    // flips when the count reaches zero, at the next removal.
    home->RemoveUnit(first);
    EXPECT_EQ(manager->GetStateDescription(), "IDLE ; PEOPLE_INSIDE ; EXITING_HERO ;");
    home->RemoveUnit(second);
    EXPECT_EQ(manager->GetStateDescription(), "IDLE ; NO_PEOPLE_INSIDE ; EXITING_HERO ;");
    EXPECT_EQ(events.received, (std::vector<int>{7000319, 7000319, 7000320, 7000320}));

    // Without a building extender nobody is told.
    Define("hut", R"({extenders {"home"}})");
    TestSupport::EventRecorder none{Home::EV_UNIT_ENTERED};
    // The unit is still taken in; only the event depends on the building extender.
    EXPECT_TRUE(Game::FindExtender<Home>(Spawn("hut"))->AddUnit(Spawn("level2")));
    EXPECT_TRUE(none.received.empty());
}

TEST_F(HomeTest, PerkListsComeFromTheDefinitionDistinctAndAtMostFour) {
    const Home* prototype = PrototypeOf<Home>("inn");
    EXPECT_EQ(std::vector<eTag>(home->EnterPerks().begin(), home->EnterPerks().end()), (std::vector<eTag>{eTag("rested"), eTag("fed")}));
    EXPECT_EQ(std::vector<eTag>(prototype->LeavePerks().begin(), prototype->LeavePerks().end()), (std::vector<eTag>{eTag("tired")}));
    // The saved form holds only people, so a home with perks and nobody in it writes the empty
    // mark.
    EXPECT_EQ(StoreOf(*home, prototype), "{empty}\n") << "perks are not saved";

    // Turns the fatal message box into an exception, so the overflow can be caught and its text
    // read.
    TestSupport::BoxCapture boxes(TestSupport::BoxCapture::ThrowOnFatal{});
    Home fifth;
    try {
        // Five different names, since repeats would be dropped before they could fill the four
        // places.
        LoadInto(fifth, R"({leave_perks "a" "b" "c" "d" "e"})");
        ADD_FAILURE() << "a fifth perk is fatal";
    } catch (const TestSupport::FatalBoxThrown& error) {
        EXPECT_NE(std::string(error.what()).find("StackArray<4>: overflow 5"), std::string::npos) << error.what();
    }
}

TEST_F(HomeTest, ALoadedResidentTakesNoPerkAndSendsNoEvent) {
    TestSupport::EventRecorder events{Home::EV_UNIT_ENTERED};
    xEntity::eEntity* resident = Spawn("level5");
    Home loaded;
    // The block names the resident by id, so the unit must exist in the world before the text is
    // read. Loading restores a state and does not replay an arrival, hence no event.
    LoadInto(loaded, "{unit " + HexId(resident) + "}");
    EXPECT_EQ(List(loaded.Residents()), (std::vector<xEntity::eEntity*>{resident}));
    EXPECT_TRUE(events.received.empty());
}

TEST_F(HomeTest, AResidentWithoutALevelIsRefusedAtLoadAndANewcomerWithoutOneChangesNothing) {
    // Residents are kept in order of level: one without a Level extender made the next arrival
    // throw with the newcomer half listed.
    xEntity::eEntity* peasant = Spawn("peasant");
    Home loaded;
    try {
        LoadInto(loaded, "{unit " + HexId(Spawn("level5")) + "} {unit " + HexId(peasant) + "}");
        ADD_FAILURE() << "not refused";
    } catch (const xIo::xSdl::EFormat& error) {
        // Column 21 is where the second resident's id starts: the first block takes 13 characters,
        // then come a space and "{unit ".
        EXPECT_EQ(std::string(error.what()), xIo::xRepository::DiskName("@/saves/test.sav") + "(1,21): resident \"peasant\" of a home has no Level extender");
    }

    xEntity::eEntity* five = Spawn("level5");
    // A resident must already be there, so that the peasant's missing level matters when its place
    // in the order is sought.
    ASSERT_TRUE(home->AddUnit(five));
    home->AddVisitor(peasant);
    TestSupport::EventRecorder events{Home::EV_UNIT_ENTERED};
    xDebug::eCapture reports;
    // The throw has to come before anything changes. The checks below cover each thing a half-done
    // move would touch: the residents, the visitor entry and the event.
    EXPECT_THROW(home->AddUnit(peasant), Game::EMissingExtender);
    EXPECT_EQ(List(home->Residents()), (std::vector<xEntity::eEntity*>{five}));
    EXPECT_TRUE(home->HasVisitor(peasant)) << "still a visitor";
    EXPECT_TRUE(events.received.empty());
    EXPECT_TRUE(home->AddUnit(Spawn("level2"))) << "the next arrival is taken";
}

TEST_F(HomeTest, AVisitorThatGoesLeavesANullThatOnlyAGameModeQuantDrops) {
    xEntity::eEntity* gone = Spawn("peasant");
    xEntity::eEntity* stays = Spawn("peasant");
    home->AddVisitor(gone);
    home->AddVisitor(stays);
    // Deleting the unit turns its entry to null in place, so the entries behind it keep their
    // positions.
    xEntity::Delete(gone, xEntity::DM_DEFAULT);
    EXPECT_EQ(List(home->Visitors()), (std::vector<xEntity::eEntity*>{nullptr, stays}));
    // Null is never reported as a visitor, even while the list holds a null entry.
    EXPECT_FALSE(home->HasVisitor(nullptr));
    EXPECT_TRUE(home->HasVisitor(stays));

    Quant();
    EXPECT_EQ(home->Visitors().size(), 2u) << "the editor keeps the entry";
    // Dropping the nulls shortens the list, which happens only in a quant while game mode is on.
    GameMode(true);
    Quant();
    EXPECT_EQ(List(home->Visitors()), (std::vector<xEntity::eEntity*>{stays}));
}

TEST_F(HomeTest, TheGetterFindsTheHomeAndReportsABuildingWithout) {
    EXPECT_EQ(Game::GetHome(inn), home);
    Define("barn", R"({extenders {"building"}})");
    xDebug::eCapture reports;
    // The barn is a building without a home, so the getter throws and its error names the source
    // file and line checked below.
    EXPECT_THROW(Game::GetHome(Spawn("barn")), Game::EMissingExtender);
    ASSERT_EQ(reports.Errors().size(), 1u);
    EXPECT_EQ(reports.Errors()[0].file, "EntityExtenders/Home");
    EXPECT_EQ(reports.Errors()[0].line, 85);
    EXPECT_NE(reports.Errors()[0].text.find("Cannot find 'Home' extender. Check '.def' file for errors"), std::string::npos)
        << reports.Errors()[0].text;
}

TEST_F(HomeTest, TheSavedFormListsTheLivingResidentsThenVisitorsAndAnUnknownIdLoadsAsNull) {
    xEntity::eEntity* resident = Spawn("level2");
    xEntity::eEntity* visitor = Spawn("peasant");
    xEntity::eEntity* gone = Spawn("peasant");
    Home original;
    // Visitors and residents may come in any order in the text. The id 0x0fff belongs to no unit
    // here and keeps its place as null, and a trailing empty mark does not clear what was read.
    LoadInto(original, "{visitor " + HexId(visitor) + "} {unit " + HexId(resident) + "} {visitor 0x0fff} {visitor " +
                           HexId(gone) + "} {empty}");
    EXPECT_EQ(List(original.Residents()), (std::vector<xEntity::eEntity*>{resident}));
    EXPECT_EQ(List(original.Visitors()), (std::vector<xEntity::eEntity*>{visitor, nullptr, gone}));

    xEntity::Delete(gone, xEntity::DM_DEFAULT);
    std::string text;
    EXPECT_TRUE(RoundTrip(original, PrototypeOf<Home>("inn"), &text));
    // Of three visitor entries only the living one is written, and the residents come first
    // although the text was loaded the other way round.
    EXPECT_EQ(text, "{unit " + HexId(resident) + "}\n{visitor " + HexId(visitor) + "}\n");
}

TEST_F(HomeTest, AHomeWithoutALivingUnitSavesAsEmpty) {
    EXPECT_EQ(StoreOf(*home, PrototypeOf<Home>("inn")), "{empty}\n");
    xEntity::eEntity* gone = Spawn("peasant");
    // With its only visitor deleted, the list has one null entry and still saves like a list with
    // nothing in it.
    home->AddVisitor(gone);
    xEntity::Delete(gone, xEntity::DM_DEFAULT);
    std::string text;
    EXPECT_TRUE(RoundTrip(*home, PrototypeOf<Home>("inn"), &text));
    EXPECT_EQ(text, "{empty}\n");
}

TEST_F(HomeTest, TheBuildingsSaveHoldsItsHome) {
    xEntity::eEntity* visitor = Spawn("peasant");
    home->AddVisitor(visitor);
    const std::string saved = StoreText([&](xIo::xSdl::eWriter& w) { inn->Store(w); });
    // Looks for the entry inside the text, because the building's save holds more than its home.
    EXPECT_NE(saved.find("{visitor " + HexId(visitor) + "}"), std::string::npos) << saved;
}

}  // namespace
