// The developer's text over entities: what a unit and a building show, a dead unit's text, a
// piece standing for its building, the switches' saved form, and the two console commands.
#include "Game/AI/EntityDebugInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Buildings/BuildingPiece.h"
#include "Game/Death/Death.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/UnitFixture.h"
#include "Game/Nationality/EntityNationality.h"
#include "engine/core/DebugCapture.h"
#include "engine/entity/Notify.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawLog.h"
#include "engine/scene/DebugDraw.h"
#include "engine/script/Console.h"

namespace {

using Game::EntityDebugInfo;

// Checks the text and shapes drawn over entities by sending the paint notification and reading the
// draw log. SetUp defines a hero with many extenders, a hall and a piece that can join it; tests
// needing other entities define their own. Paint makes the debug info build its text and draw it,
// after which the text can be read from the object or from the log. The log is one shared object
// that keeps growing, so tests clear it before a paint whose lines they count.
class EntityDebugInfoTest : public WorldModelTest::UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        AddKingdoms({"red"});
        Define("hero", R"({extenders
            {"entitynationality"}
            {"health" {value_new {max 200.0} {current 50.0}}}
            {"level" {maxlevel 10}}
            {"unit" {taxcashcard {classes "hero"} {treasurekeeper "money" 5.0}}
                    {personalcashcard {classes "hero"} {treasurekeeper "money" 50.0}}}
            {"guard_point"}
            {"motivator" {max_tasks {work 4} {relaxation 2}}}
            {"ideath.unitdeath"}
            {"entitydebuginfo"}})");
        Define("hall", R"({extenders {"building"} {"entitydebuginfo"}})");
        Define("hall_piece", R"({extenders {"buildingpiece"} {"entitydebuginfo"}})");
        xRender::eDrawLog::Get().Clear();
    }
    // Cleared at both ends, so that no lines leak in from an earlier test or out to a later one.
    void TearDown() override {
        xRender::eDrawLog::Get().Clear();
        UnitFixture::TearDown();
    }
    static std::vector<std::string> Texts() { return xRender::eDrawLog::Get().LinesStartingWith("text "); }
    static void Paint(xEntity::eEntity* entity) { xEntity::NC_Paint::Send(entity); }
};

TEST_F(EntityDebugInfoTest, TheSwitchesChooseTheLinesOfAUnit) {
    xEntity::eEntity* hero = Spawn("hero");
    Game::EntityNationality::Find(hero)->SetFatherland(Game::KingdomDescriptor(eTag("red")));
    EntityDebugInfo* info = EntityDebugInfo::Find(hero);
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->ShowsBuildingInfo());

    const std::string fatherland = "FatherLand : red\n";
    // The percentage is the current value over the maximum: 50 of 200 gives 25.
    const std::string health = "Health : 50.00000000 (25.00000000%)\n";
    const std::string purses = "TaxMoney: 5.0\nPersonalMoney: 50.0\n";
    const std::string level = "Level: 1.\nExperience: 0.0.\n";
    const std::string guards = "Guards count: 0\n";
    const std::string motive = "Current motive: work.\nwork: 0.0.\nrelaxation: 0.0.\n";
    // A case names the one switch to turn off by a member pointer; null leaves them as they are.
    struct Case {
        const char* what;
        bool EntityDebugInfo::*off;
        std::string text;
    };
    // The expected texts are the same blocks in a fixed order with one left out, so a switch that
    // hid a neighbouring block or changed the order would fail its case.
    const Case cases[] = {
        {"all on", nullptr, fatherland + health + purses + level + guards + motive},
        {"no fatherland", &EntityDebugInfo::showFatherland, health + purses + level + guards + motive},
        {"no health", &EntityDebugInfo::showHealth, fatherland + purses + level + guards + motive},
        {"no purses", &EntityDebugInfo::showTreasures, fatherland + health + level + guards + motive},
        {"no level", &EntityDebugInfo::showLevelUpInfo, fatherland + health + purses + guards + motive},
        {"no guards", &EntityDebugInfo::showGuardPoints, fatherland + health + purses + level + motive},
        {"no motive", &EntityDebugInfo::showMotivation, fatherland + health + purses + level + guards},
        {"order flags show nothing", &EntityDebugInfo::showOrderFlags, fatherland + health + purses + level + guards + motive},
    };
    for (const Case& c : cases) {
        // One debug info serves the whole table, so the switch goes off here and back on at the
        // end of the pass; otherwise later cases would miss this block too.
        if (c.off) info->*c.off = false;
        xRender::eDrawLog::Get().Clear();
        Paint(hero);
        EXPECT_EQ(info->Text(), c.text) << c.what;
        ASSERT_EQ(Texts().size(), 1u) << c.what;
        // The block of lines is drawn as a single text at the hero's position, with a shadow tag
        // that is in the drawn line but not in Text().
        EXPECT_EQ(Texts()[0], "text 0 dialog " + xHelper::DebugPointText(hero->Position()) + " <e(shadow)> " + c.text) << c.what;
        if (c.off) info->*c.off = true;
    }

    // Dead: the lines before are replaced by "death" and an empty line.
    Game::FindExtender<Game::Death>(hero)->Die();
    // A new paint is needed after the death, as the text compared so far came from the paint with
    // the hero alive.
    Paint(hero);
    // The fatherland and health lines give way to "death", while the purses, level, guards and
    // motive stay as they were.
    EXPECT_EQ(info->Text(), "death\n\n" + purses + level + guards + motive);
}

// A unit with one purse (a beast carries no tax purse) shows that one, and no error is reported for
// the other: saving a game with the debug info on once stopped at the first beast.
TEST_F(EntityDebugInfoTest, AUnitWithOnePurseShowsItWithoutAnError) {
    // The unit has a personal purse and no tax purse, so the two must be looked up separately and
    // a missing one must count as normal.
    Define("beast", R"({extenders {"unit" {personalcashcard {classes "monster"} {treasurekeeper "money" 15.0}}} {"entitydebuginfo"}})");
    xEntity::eEntity* beast = Spawn("beast");
    EntityDebugInfo* info = EntityDebugInfo::Find(beast);
    ASSERT_NE(info, nullptr);
    xDebug::eCapture reports;
    Paint(beast);
    EXPECT_NE(info->Text().find("PersonalMoney: 15.0\n"), std::string::npos) << info->Text();
    EXPECT_EQ(info->Text().find("TaxMoney"), std::string::npos) << info->Text();
    // The first report is printed only if the check fails, when there is at least one report to
    // index.
    EXPECT_TRUE(reports.Errors().empty()) << reports.Texts()[0];
}

TEST_F(EntityDebugInfoTest, ABuildingShowsItsMoodAndMoneyAndAPieceShowsItsBuilding) {
    xEntity::eEntity* hall = Spawn("hall");
    EntityDebugInfo* info = EntityDebugInfo::Find(hall);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->ShowsBuildingInfo());
    Paint(hall);
    // A reverse search from position 0 can match only at the start, so this checks that the text
    // begins with the mood; the amounts of money are left open.
    EXPECT_EQ(info->Text().rfind("Brownie mood: 80.0\nTax money: ", 0), 0u) << info->Text();
    EXPECT_NE(info->Text().find("\nPersonal money: "), std::string::npos) << info->Text();

    xEntity::eEntity* piece = Spawn("hall_piece");
    // The piece has to join the hall before it is painted, since the text it shows is looked up
    // through its building.
    Game::BuildingPiece::FromEntity(piece)->JoinBuilding(hall, "p0");
    xRender::eDrawLog::Get().Clear();
    Paint(piece);
    ASSERT_EQ(Texts().size(), 1u);
    // Both the words and the position are the hall's, though it was the piece that received the
    // paint.
    EXPECT_EQ(Texts()[0], "text 0 dialog " + xHelper::DebugPointText(hall->Position()) + " <e(shadow)> " + info->Text())
        << "the building's text, at the building";
    EXPECT_EQ(EntityDebugInfo::Find(piece)->Text(), "") << "never a text of its own";

    // Takes the debug info off the hall, so the pointer must not be used from here on; the piece
    // stays joined.
    hall->ExtenderDelete(info);
    xRender::eDrawLog::Get().Clear();
    Paint(piece);
    EXPECT_TRUE(Texts().empty()) << "a building without debug info: nothing";
}

TEST_F(EntityDebugInfoTest, TheBuildAreaIsOutlinedWhileTheCameraSeesIt) {
    // The area is a triangle with corners (0, 0), (4, 0) and (4, 2), relative to the entity.
    Define("yard", R"({zones {zone "build_area" {area concave {points 0 0 4 0 4 2}}}} {extenders {"entitydebuginfo"}})");
    xEntity::eEntity* yard = Spawn("yard");
    const Vec3 at(10.0f, 10.0f, 0.0f);
    yard->SetPlacement(&at, nullptr);
    xRender::cameraPerspective.SetView(Vec3(10.0f, -10.0f, 20.0f), Vec3(10.0f, 10.0f, 0.0f), 0.0f, true);
    Paint(yard);
    // The outline is the box around the triangle and not the triangle itself: with the yard at
    // (10, 10) it runs from 10 to 14 in x and from 10 to 12 in y, which gives four corners.
    EXPECT_EQ(xRender::eDrawLog::Get().LinesStartingWith("outline "),
              std::vector<std::string>{"outline debug ff0000ff 10.0 10.0 0.0 14.0 10.0 0.0 14.0 12.0 0.0 10.0 12.0 0.0"});
    // The triangle's last point (4, 2) moved by (10, 10) gives the circle's centre at (14, 12).
    EXPECT_EQ(xRender::eDrawLog::Get().LinesStartingWith("circle "),
              std::vector<std::string>{"circle debug 14.0 12.0 0.0 0.1 ffff0000"})
        << "a polygon's last corner";

    xRender::eDrawLog::Get().Clear();
    // The camera still looks at the yard, so the switch alone must remove the outline.
    EntityDebugInfo::Find(yard)->showBuildArea = false;
    Paint(yard);
    EXPECT_TRUE(xRender::eDrawLog::Get().LinesStartingWith("outline ").empty());
    // Back on before the camera moves, so that the view is the one remaining reason for an empty
    // log.
    EntityDebugInfo::Find(yard)->showBuildArea = true;
    // The camera stands far from the yard and looks further away from it.
    xRender::cameraPerspective.SetView(Vec3(500.0f, 500.0f, 20.0f), Vec3(900.0f, 900.0f, 0.0f), 0.0f, true);
    Paint(yard);
    EXPECT_TRUE(xRender::eDrawLog::Get().LinesStartingWith("outline ").empty()) << "out of the camera's view";
}

TEST_F(EntityDebugInfoTest, TheTenSwitchesAreSavedAndOlderKeysArePassedOver) {
    EntityDebugInfo info;
    info.showHealth = false;
    info.showBuildArea = false;
    std::string text;
    // With no prototype to compare against, the switches still at true are written along with the
    // two set to false.
    EXPECT_TRUE(RoundTrip(info, static_cast<const EntityDebugInfo*>(nullptr), &text));
    EXPECT_EQ(text,
              "{showfatherland true}\n{showhealth false}\n{showcurrenttask true}\n{showtreasures true}\n"
              "{showlevelupinfo true}\n{showorderflags true}\n{showguardpoints true}\n{showsafetyemittionarea true}\n"
              "{showmotivation true}\n{showbuildarea false}\n");

    EntityDebugInfo older;
    // The first three keys are unknown and two of them hold nested blocks; reading must skip each
    // block whole to reach showmotivation behind them.
    LoadInto(older, "{showsatiety true {x 1}} {showjoy false} {showname {a}} {showmotivation false}");
    EXPECT_FALSE(older.showMotivation);
    // A switch the text does not mention keeps its default, which is on.
    EXPECT_TRUE(older.showHealth);
}

TEST_F(EntityDebugInfoTest, TheCommandsHandOutOneDebugInfoPerEntityAndTakeThemBack) {
    // The rock is defined without extenders and the hero already has a debug info, so the command
    // meets both an entity to add one to and one to leave as it is.
    Define("rock", "{radius 1.0}");
    xEntity::eEntity* rock = Spawn("rock");
    xEntity::eEntity* hero = Spawn("hero");
    xConsole::ExecString("zqShowEntityDebugInfo");
    // The second run must find the debug info handed out by the first and add no other.
    xConsole::ExecString("zqShowEntityDebugInfo");
    for (xEntity::eEntity* entity : {rock, hero}) {
        int count = 0;
        // Counts by walking the list, because Find returns a single extender and would hide a
        // duplicate. Empty entries in the list are skipped.
        for (const xEntity::eExtender* extender : entity->Extenders().List())
            if (extender && std::string(extender->ExtenderName()) == EntityDebugInfo::NAME) ++count;
        EXPECT_EQ(count, 1) << xEntity::Name(entity);
    }
    xConsole::ExecString("zqHideEntityDebugInfo");
    EXPECT_EQ(EntityDebugInfo::Find(rock), nullptr);
    // Hiding also removes the debug info that came with the hero's definition, not just the one
    // the command added to the rock.
    EXPECT_EQ(EntityDebugInfo::Find(hero), nullptr);
}

}  // namespace
