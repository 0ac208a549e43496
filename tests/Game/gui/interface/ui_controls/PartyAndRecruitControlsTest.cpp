// The party and recruit controls of the main game window over the lords fixture (red holds 500
// gold; "hiring_hall" hires "hero_lord" at 200, and so do its half-built and upgrading kin): the
// recruit command's refusals, the recruit control ending when its building goes, and the party
// control's picks and buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GUI/StdControls/ControlsListWrap.h"
#include "Game/Buildings/Building.h"
#include "Game/EntitySelect/SelectionType.h"
#include "Game/Utility/SelectionItem.h"
#include "Game/gui/interface/ui_controls/PartyControl.h"
#include "Game/gui/interface/ui_controls/RecruitControl.h"
#include "Game/gui/interface/windows/LordsFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Entity.h"
#include "engine/net/Loopback.h"

namespace MainGameWindowTest {

// Drives the window's own recruit and party controls with entities placed for red. SetUp defines
// three kinds of hall and sees to a shop for the two unfinished ones, so that the construction
// state alone separates the recruiting cases. The tests give the recruit control a hall and a hero
// type, call Recruit and read the outcome from the loopback wire and the captured console.
// Deleting the hall, or sending a button code to the party control, shows how each control ends.
// The window is opened last in SetUp and closed first in TearDown.
class PartyAndRecruitControlsTest : public LordsFixture {
protected:
    void SetUp() override {
        LordsFixture::SetUp();
        Define("hiring_hall", R"({extenders {"entitynationality"} {"entityclasses" "building"} {"health" {value_new {max 600.0}}}
            {"building" {building_value 40.0}} {"ideath.buildingdeath"} {"entity_seller"}})");
        // A hall placed at half health and in build is still being built; with an upgrade level
        // reached it is being upgraded instead. The upgrades block stays open for the level.
        const std::string upgrades = R"({"upgrades" {available {{cost "money" 100.0}} {{cost "money" 200.0}}})";
        const std::string halfBuilt = R"({"entitynationality"} {"entityclasses" "building"} {"health" {value_new {max 600.0} {current 300.0}}}
            {"building" {building_value 40.0} {in_build true}} {"ideath.buildingdeath"} {"entity_seller"})";
        // The last two braces close the upgrades block and then extenders. In the second kind
        // currentupgrade stands before them and so lands inside the upgrades block, which is all
        // that tells the two kinds apart.
        Define("hiring_hall_new", "{extenders " + halfBuilt + " " + upgrades + "}}");
        Define("hiring_hall_upgrading", "{extenders " + halfBuilt + " " + upgrades + " {currentupgrade 1}}}");
        auto& shops = *Game::Trading::Shops::Get();
        for (const char* kin : {"hiring_hall_new", "hiring_hall_upgrading"}) {
            // A shop that is already there is used as it is. A failed assertion in SetUp makes
            // gtest skip the test body, but TearDown still runs.
            if (!shops.FindShop(kin)) {
                ASSERT_TRUE(shops.CreateShop(kin));
            }
            auto* hire = Game::Trading::CommodityUnit::Cast(shops.FindShop(kin)->GetPriceList(Game::Trading::CT_UNIT)->Add("hero_lord"));
            ASSERT_NE(hire, nullptr);
            hire->SetEntityName("hero_lord");
            // The same 200 as in the plain hall and well below red's 500, so the price cannot be
            // what refuses a case.
            hire->CostParam().Set(Game::TreasureKeeper::FromGold(200.0f));
        }
        ASSERT_TRUE(Window().OpenInGame());
    }
    void TearDown() override {
        Window().CloseInGame();
        LordsFixture::TearDown();
    }
    // Looks the list up by name on each call, so a count taken after a change does not come from
    // an older wrapper.
    static int HeroListItems() { return ControlsListWrap(Game::Ui::MainGameWindow::kWindowName, "LIST_hero", false).GetItemsCount(); }
};

TEST_F(PartyAndRecruitControlsTest, RecruitingRefusesAShortPurse) {
    xEntity::eEntity* hall = Place("hiring_hall", "red");
    Game::Building* building = Game::Building::FromEntity(hall);
    ASSERT_NE(building, nullptr);
    Game::Ui::RecruitControl& recruit = Window().GetRecruitControl();
    recruit.SetBuilding(hall);
    recruit.SetHeroType("hero_lord");
    xConsole::eCapture log;
    // The hall has to be finished: one in its first construction makes Recruit return without
    // writing anything, and the message looked for below would be missing for another reason.
    ASSERT_FALSE(building->IsBuilding());
    // One gold short of the price of 200, so the refusal is tested right at its border.
    Kingdom()->SetTreasure(Game::TreasureKeeper::MONEY, 199.0f);
    recruit.Recruit();
    EXPECT_NE(log.Text().find("Can't buy hero hero_lord. Not enogh treasure."), std::string::npos) << log.Text();
}

TEST_F(PartyAndRecruitControlsTest, RecruitingFromAHallStillBeingBuiltIssuesAndWritesNothing) {
    // Red can pay in every case; only the hall's construction state differs. An upgrade under way
    // does not stop recruiting, the first construction does.
    struct Case {
        const char* hall;
        bool building;
        bool upgrading;
        bool issues;
    };
    for (const Case& c : {Case{"hiring_hall", false, false, true}, Case{"hiring_hall_upgrading", false, true, true},
                          Case{"hiring_hall_new", true, false, false}}) {
        SCOPED_TRACE(c.hall);
        xEntity::eEntity* hall = Place(c.hall, "red");
        const Game::Building* building = Game::Building::FromEntity(hall);
        ASSERT_NE(building, nullptr);
        // Both states are checked before recruiting, so that a hall placed in the wrong state
        // fails here and not later as a puzzling wire count.
        ASSERT_EQ(building->IsBuilding(), c.building);
        ASSERT_EQ(building->IsUpgrading(), c.upgrading);
        Game::Ui::RecruitControl& recruit = Window().GetRecruitControl();
        recruit.SetBuilding(hall);
        recruit.SetHeroType("hero_lord");
        const std::vector<std::string>& wire = Game::Multiplayer::Loopback::Wire();
        // Counted anew for each hall, so that what earlier cases put on the wire does not matter
        // and only the growth through this Recruit is judged.
        const size_t sent = wire.size();
        xConsole::eCapture log;
        recruit.Recruit();
        if (c.issues) {
            ASSERT_EQ(wire.size(), sent + 1) << log.Text();
            EXPECT_NE(wire.back().find("RecruitHeroUserAction"), std::string::npos) << wire.back();
        } else {
            // Unlike the short purse, which is reported on the console, this refusal is silent.
            EXPECT_EQ(wire.size(), sent) << "nothing is issued";
            EXPECT_EQ(log.Text(), "") << "nothing is written";
        }
        // The control lets go of the hall before the hall is deleted. Ending the control by a
        // deletion is the matter of the next test, and the next case starts with a free control.
        recruit.SetBuilding(nullptr);
        xEntity::Delete(hall);
    }
}

TEST_F(PartyAndRecruitControlsTest, RemovingTheRecruitBuildingEndsTheControlAndEmptiesTheHeroList) {
    xEntity::eEntity* hall = Place("hiring_hall", "red");
    Game::Ui::RecruitControl& recruit = Window().GetRecruitControl();
    recruit.SetBuilding(hall);
    // Two items are put in by hand, so the zero at the end must come from the list being emptied
    // and not from a list that never held anything.
    ControlsListWrap(Game::Ui::MainGameWindow::kWindowName, "LIST_hero", false).SetItemsCount(2);
    ASSERT_EQ(HeroListItems(), 2);
    // No update runs between the deletion and the checks, so the control must drop its building
    // and clear the list within this call.
    xEntity::Delete(hall);
    EXPECT_EQ(recruit.GetBuilding(), nullptr);
    EXPECT_EQ(HeroListItems(), 0);
}

TEST_F(PartyAndRecruitControlsTest, ThePartyControlPicksOnlyHeroesAndEndsOnTheRightButton) {
    Define("plain_soldier", R"({extenders {"entitynationality"} {"entityclasses" "unit"}})");
    xEntity::eEntity* hero = Place("hero_lord", "red");
    xEntity::eEntity* soldier = Place("plain_soldier", "red");
    Game::Ui::PartyControl& party = Window().GetPartyControl();
    // Both belong to red, so the side does not tell them apart, and the soldier stands first, so
    // keeping just the first candidate would fail. The filter works in place: two items go in, and
    // the hero alone is left.
    std::vector<Game::EntitySelect::SelectionItem> candidates{Game::EntitySelect::MakeItem(soldier), Game::EntitySelect::MakeItem(hero)};
    party.FilterTargets(candidates);
    ASSERT_EQ(candidates.size(), 1u);
    EXPECT_EQ(candidates[0].Entity(), hero);

    party.Activate();
    party.HandleInput(256, 0, 0);
    EXPECT_TRUE(party.IsActive()) << "the left button does nothing";
    // The code 512 is the right button, as 256 above is the left. It cancels the control instead
    // of completing it, which is why a cool-down must be running afterwards.
    party.HandleInput(512, 0, 0);
    EXPECT_FALSE(party.IsActive());
    EXPECT_GT(Window().GetControlCooldown(), 0.0f) << "ended with the control pause";
}

}  // namespace MainGameWindowTest
