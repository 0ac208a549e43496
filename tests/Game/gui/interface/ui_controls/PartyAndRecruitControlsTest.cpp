// The party and recruit controls of the main game window over the lords fixture (red holds 500
// gold; "hiring_hall" hires "hero_lord" at 200): the recruit command's refusals, the recruit
// control ending when its building goes, and the party control's picks and buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GUI/StdControls/ControlsListWrap.h"
#include "Game/Buildings/Building.h"
#include "Game/EntitySelect/SelectionItem.h"
#include "Game/EntitySelect/SelectionType.h"
#include "Game/gui/interface/ui_controls/PartyControl.h"
#include "Game/gui/interface/ui_controls/RecruitControl.h"
#include "Game/gui/interface/windows/LordsFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Entity.h"

namespace MainGameWindowTest {

class PartyAndRecruitControlsTest : public LordsFixture {
protected:
    void SetUp() override {
        LordsFixture::SetUp();
        Define("hiring_hall", R"({extenders {"entitynationality"} {"entityclasses" "building"} {"health" {value_new {max 600.0}}}
            {"building" {building_value 40.0}} {"ideath.buildingdeath"} {"entity_seller"}})");
        ASSERT_TRUE(Window().OpenInGame());
    }
    void TearDown() override {
        Window().CloseInGame();
        LordsFixture::TearDown();
    }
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
    ASSERT_FALSE(building->IsBuilding());
    Kingdom()->SetTreasure(Game::TreasureKeeper::MONEY, 199.0f);
    recruit.Recruit();
    EXPECT_NE(log.Text().find("Can't buy hero hero_lord. Not enogh treasure."), std::string::npos) << log.Text();
}

TEST_F(PartyAndRecruitControlsTest, RemovingTheRecruitBuildingEndsTheControlAndEmptiesTheHeroList) {
    xEntity::eEntity* hall = Place("hiring_hall", "red");
    Game::Ui::RecruitControl& recruit = Window().GetRecruitControl();
    recruit.SetBuilding(hall);
    ControlsListWrap(Game::Ui::MainGameWindow::kWindowName, "LIST_hero", false).SetItemsCount(2);
    ASSERT_EQ(HeroListItems(), 2);
    xEntity::Delete(hall);
    EXPECT_EQ(recruit.GetBuilding(), nullptr);
    EXPECT_EQ(HeroListItems(), 0);
}

TEST_F(PartyAndRecruitControlsTest, ThePartyControlPicksOnlyHeroesAndEndsOnTheRightButton) {
    Define("plain_soldier", R"({extenders {"entitynationality"} {"entityclasses" "unit"}})");
    xEntity::eEntity* hero = Place("hero_lord", "red");
    xEntity::eEntity* soldier = Place("plain_soldier", "red");
    Game::Ui::PartyControl& party = Window().GetPartyControl();
    std::vector<Game::EntitySelect::SelectionItem> candidates{Game::EntitySelect::MakeItem(soldier), Game::EntitySelect::MakeItem(hero)};
    party.FilterTargets(candidates);
    ASSERT_EQ(candidates.size(), 1u);
    EXPECT_EQ(candidates[0].Entity(), hero);

    party.Activate();
    party.HandleInput(256, 0, 0);
    EXPECT_TRUE(party.IsActive()) << "the left button does nothing";
    party.HandleInput(512, 0, 0);
    EXPECT_FALSE(party.IsActive());
    EXPECT_GT(Window().GetControlCooldown(), 0.0f) << "ended with the control pause";
}

}  // namespace MainGameWindowTest
