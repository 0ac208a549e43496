// The castle and building menus of the main game window over a scene whose "builder" (red's)
// sells the hall of lords (also under the name "hall_of_lords") for 100 gold and the temporary
// action "test_shot" for 50: the menu files load once, the check actions set a button's
// visibility, activity and price, and a build item starts, replaces or refuses the placement.
#include "Game/gui/interface/windows/GameWindowMenus.h"

#include <gtest/gtest.h>

#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingEventData.h"
#include "Game/EntityExtenders/TemporaryActionHolder.h"
#include "Game/EntitySelect/SelectionType.h"
#include "Game/EntityTrading/BuyBuildingOrderCallback.h"
#include "Game/EntityTrading/Commodities/CommodityEntity.h"
#include "Game/EntityTrading/EntitySeller.h"
#include "Game/EntityTrading/Shop.h"
#include "Game/EntityTrading/Shops.h"
#include "Game/gui/dynamic/ControlGroupManager.h"
#include "Game/gui/interface/windows/LordsFixture.h"
#include "Game/gui/interface/windows/MouseLocks.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/Event.h"
#include "engine/entity/Entity.h"
#include "support/SampleData.h"

namespace {

using Game::Ui::InteractionControls;

// Runs the menus' check actions against a live scene and reads the outcome from one real menu
// button. SetUp defines the entity types, fills the builder's shop, opens and selects in the game
// window, and then loads the menu files to take the button. Run passes a commodity name as
// "userdata" and the button as the control, and Bool and Text read back what the action wrote. The
// placement and event tests bypass the button and look at the window's building control and the
// group manager. Groups, the loaded mark and mouse locks are process-wide, so both ends of a test
// reset them.
class GameWindowMenusTest : public MainGameWindowTest::LordsFixture {
protected:
    void SetUp() override {
        LordsFixture::SetUp();
        Define("builder", R"({extenders {"entitynationality"} {"entity_seller"} {"health" {value_new {max 100.0}}}
                                          {"building" {building_value 10.0}} {"ideath.buildingdeath"}})");
        // The result of FindShop is dereferenced at once, so the assertion on CreateShop has to
        // come first: when it fails, SetUp stops before the lookup.
        auto& shops = *Game::Trading::Shops::Get();
        ASSERT_TRUE(shops.CreateShop("builder"));
        Game::Trading::Shop& shop = *shops.FindShop("builder");
        Define("hall_of_lords", R"({extenders {"entitynationality"} {"building" {building_value 40.0}}})");
        // Both names get the same offer, so a difference between them in a test can come only from
        // the name. The multiplayer test depends on this.
        for (const char* name : {"hall_lords", "hall_of_lords"}) {
            // SetEntityName is called on a CommodityEntity, hence the cast. The assertion stops
            // SetUp if the building list made another kind of entry.
            auto* hall = dynamic_cast<Game::Trading::CommodityEntity*>(shop.GetPriceList(Game::Trading::CT_BUILDING)->Add(name));
            ASSERT_NE(hall, nullptr);
            hall->SetEntityName(name);
            hall->CostParam().Set(Game::TreasureKeeper::FromGold(100.0f));
            hall->EnabledParam().Set(true);
            hall->MaxCountParam().Set(-1);
        }
        Game::Trading::Commodity* shot = shop.GetPriceList(Game::Trading::CT_TEMPORARY_ACTION)->Add("test_shot");
        ASSERT_NE(shot, nullptr);
        shot->CostParam().Set(Game::TreasureKeeper::FromGold(50.0f));
        shot->EnabledParam().Set(true);
        builder = Place("builder", "red");
        ASSERT_TRUE(Window().OpenInGame());
        Update();
        Window().Select(Game::EntitySelect::MakeItem(builder), 0, false, false);
        // The placement tests need this seller; ActivateBuildControl refuses without one, as the
        // refusal test shows by clearing it.
        Window().GetBuildingControl().SetSeller(builder);
        // A button of the castle's menu: a button with a text.
        ASSERT_TRUE(TestSupport::MountSampleData());
        // LoadDynamicMenus does nothing once the loaded mark is set, so releasing the groups
        // without clearing the mark would leave the manager empty and the lookup of "castle_main"
        // below would fail.
        GUI::Dynamic::ControlGroupManager::Instance().Release();
        Game::Ui::ResetDynamicMenusLoaded();
        Game::Ui::LoadDynamicMenus();
        Window().ShowMenuGroup("castle_main", true);
        const GUI::Dynamic::ControlGroup* castle = GUI::Dynamic::ControlGroupManager::Instance().FindGroup("castle_main");
        ASSERT_NE(castle, nullptr);
        // The check actions work on whatever control they are given, so this one button serves for
        // the build, zone, recruit, invention, upgrade and spell checks alike.
        button = castle->GetItemControl(1);
        ASSERT_NE(button, nullptr);
    }
    void TearDown() override {
        GUI::Dynamic::ControlGroupManager::Instance().Release();
        Game::Ui::ResetDynamicMenusLoaded();
        // A test may end with a placement still active, as the replacing one does, so whatever
        // locks it left are dropped here and not carried into the next test.
        Game::Ui::MouseLocks::Instance().Reset();
        LordsFixture::TearDown();
    }

    // Runs the registered action on the button with that "userdata".
    void Run(const char* action, const std::string& userData) {
        GUI::Action* found = GUI::ActionsManager::Instance().FindRegisteredAction(action);
        ASSERT_NE(found, nullptr) << action;
        // Set on each run, even to an empty string, so that a name from an earlier run cannot be
        // used again by this one.
        found->SetParameter("userdata", GUI::PropertyValue(userData));
        found->ActionExecute(nullptr, nullptr, button, nullptr);
    }
    bool Bool(const char* name) const { return button->GetPropertyValue<bool>(std::string(name)); }
    void SetBool(const char* name, bool value) { button->SetPropertyValue(name, GUI::PropertyValue(value)); }
    std::string Text() const { return button->GetPropertyValue<std::string>(std::string("text")); }

    xEntity::eEntity* builder = nullptr;
    GUI::BaseComponent* button = nullptr;
};

TEST_F(GameWindowMenusTest, EveryMenuFileLoadsOnce) {
    GUI::Dynamic::ControlGroupManager& groups = GUI::Dynamic::ControlGroupManager::Instance();
    // SetUp has made the first load already, so this is the count after one load, and the call
    // further down is the second.
    const std::size_t loaded = groups.Groups().size();
    EXPECT_NE(groups.FindGroup("castle_main"), nullptr);
    EXPECT_NE(groups.FindGroup("sample_build"), nullptr) << "every file of the folder";
    // The expectation above only records a failure; this assertion ends the test before the
    // pointer is dereferenced.
    ASSERT_NE(groups.FindGroup("castle_main"), nullptr);
    EXPECT_EQ(groups.FindGroup("castle_main")->Items().size(), 4u) << "build, upgrade, recruit, invention";
    Game::Ui::LoadDynamicMenus();
    EXPECT_EQ(groups.Groups().size(), loaded) << "loaded once per process";
}

TEST_F(GameWindowMenusTest, AnEmptyUserdataHidesBuildAndZoneItemsAndLeavesTheOthers) {
    struct Case {
        const char* action;
        bool visibleAfter;
    };
    for (const Case& c : {Case{"CheckBuildAvailableAction", false}, Case{"CheckBuildInZoneAction", false},
                          Case{"CheckRecruitAction", true}, Case{"CheckInventionAction", true}}) {
        // The first two cases hide the button. Without this line the recruit case would read the
        // false left by the zone case, although its action changed nothing.
        SetBool("visible", true);
        Run(c.action, "");
        EXPECT_EQ(Bool("visible"), c.visibleAfter) << c.action;
    }
}

TEST_F(GameWindowMenusTest, ABuildItemShowsItsOfferAndANegativePriceKeepsTheText) {
    Run("CheckBuildAvailableAction", "hall_lords");
    EXPECT_TRUE(Bool("visible"));
    EXPECT_TRUE(Bool("active"));
    EXPECT_EQ(Text(), "100");
    // A negative price means no price: the text "100" written from the 100 gold offer must
    // survive.
    Game::Ui::SetControlPriceText(-1, button);
    EXPECT_EQ(Text(), "100");
    // 99.9 separates truncation from rounding: rounding would give "100", the text already there,
    // and could not be told from a call that wrote nothing.
    Game::Ui::SetControlPriceText(99.9f, button);
    EXPECT_EQ(Text(), "99") << "truncated";
    Run("CheckBuildAvailableAction", "castle");
    EXPECT_FALSE(Bool("visible")) << "not sold here";
    EXPECT_EQ(Text(), "99") << "no price, the text stays";
}

// The last check brings the button back from hidden with the other name, which shows that the rule
// goes by the commodity's name and that multiplayer does not hide build items as such.
TEST_F(GameWindowMenusTest, TheHallOfLordsIsNeverShownInMultiplayer) {
    Run("CheckBuildAvailableAction", "hall_of_lords");
    EXPECT_TRUE(Bool("visible")) << "single play";
    StartMultiplayer();
    Run("CheckBuildAvailableAction", "hall_of_lords");
    EXPECT_FALSE(Bool("visible"));
    Run("CheckBuildAvailableAction", "hall_lords");
    EXPECT_TRUE(Bool("visible")) << "only that type";
}

TEST_F(GameWindowMenusTest, ABuildClickDuringAPlacementReplacesItWithoutTheCooldown) {
    Game::Ui::ActivateBuildControl("castle_main", "hall_lords");
    ASSERT_TRUE(Window().GetBuildingControl().IsActive());
    // The building is the same and the menu item differs, so the item name is what proves that the
    // second click took over. The cooldown check then shows that dropping the first placement did
    // not start the wait.
    Game::Ui::ActivateBuildControl("castle_second", "hall_lords");
    EXPECT_TRUE(Window().GetBuildingControl().IsActive());
    EXPECT_EQ(Window().GetBuildingControl().GetMenuItemName(), "castle_second");
    EXPECT_TRUE(Window().IsCooldownOver());
}

TEST_F(GameWindowMenusTest, ABuildClickWhileAnotherControlRunsIsRefused) {
    Window().GetFlagControl().StartWithType(3);
    ASSERT_TRUE(Window().GetFlagControl().IsActive());
    // One capture serves all three refusals, since each writes a different message; it has to
    // exist before the first click.
    xConsole::eCapture console;
    Game::Ui::ActivateBuildControl("castle_main", "hall_lords");
    EXPECT_FALSE(Window().GetBuildingControl().IsActive());
    EXPECT_NE(console.Text().find("Can not activate control: UI_CONTROL_BUILD"), std::string::npos);
    // The first obstacle is removed before the next is set up: with the flag control stopped and
    // the seller cleared, the missing seller is what refuses the click.
    Window().GetFlagControl().Deactivate(false);
    Window().GetBuildingControl().SetSeller(nullptr);
    Game::Ui::ActivateBuildControl("castle_main", "hall_lords");
    EXPECT_NE(console.Text().find("buildingControl without seller"), std::string::npos);
    Window().GetBuildingControl().SetSeller(builder);
    // With the seller back, the refusal comes from the price list, which has no entry named
    // "castle".
    Game::Ui::ActivateBuildControl("castle_main", "castle");
    EXPECT_NE(console.Text().find("commodity is NULL for \"castle\""), std::string::npos);
}

TEST_F(GameWindowMenusTest, TheSpellItemIsInactiveWhileTheBuildingsActionRuns) {
    Run("CheckActivateBuildSpellAction", "");
    EXPECT_TRUE(Bool("active"));
    EXPECT_EQ(Text(), "50");
    // The static_cast is unchecked and relies on NAME creating exactly this extender type.
    auto* holder = static_cast<Game::TemporaryActionHolder*>(builder->ExtenderCreate(Game::TemporaryActionHolder::NAME));
    ASSERT_NE(holder, nullptr);
    // The tag equals the name of the commodity on sale, which is how the running action is matched
    // to the menu item.
    ASSERT_TRUE(holder->AddAction(eTag("test_shot"), 30.0f, 0));
    Run("CheckActivateBuildSpellAction", "");
    EXPECT_FALSE(Bool("active"));
    builder->ExtenderDelete(holder);
}

TEST_F(GameWindowMenusTest, TheSpellItemIsLeftAloneOnlyForASelectionThatSellsNothing) {
    xEntity::eEntity* theirs = Place("builder", "blue");
    xEntity::eEntity* hall = Place("hall_lords", "red");
    struct Case {
        const char* name;
        xEntity::eEntity* selected;
        bool visibleAfter;
    };
    for (const Case& c : {Case{"an own building without a seller", hall, true}, Case{"another's seller", theirs, false},
                          Case{"nothing selected", nullptr, false}}) {
        // Selections are cleared first so that the null case really runs with nothing selected.
        Window().Deselect();
        if (c.selected) Window().Select(Game::EntitySelect::MakeItem(c.selected), 0, false, false);
        // Two cases in a row expect a hidden button; without the reset the last would pass on the
        // false left by the one before.
        SetBool("visible", true);
        Run("CheckActivateBuildSpellAction", "");
        EXPECT_EQ(Bool("visible"), c.visibleAfter) << c.name;
    }
    // An own, ready seller whose shop offers no spell hides the button too.
    Define("menu_spell_less", R"({extenders {"entitynationality"} {"entity_seller"} {"health" {value_new {max 100.0}}}
                                   {"building" {building_value 10.0}} {"ideath.buildingdeath"}})");
    // The shop stays without entries, so the seller is valid and the missing offer alone hides the
    // button.
    ASSERT_TRUE(Game::Trading::Shops::Get()->CreateShop("menu_spell_less"));
    Window().Select(Game::EntitySelect::MakeItem(Place("menu_spell_less", "red")), 0, false, false);
    SetBool("visible", true);
    Run("CheckActivateBuildSpellAction", "");
    EXPECT_FALSE(Bool("visible")) << "a seller without a spell";
}

TEST_F(GameWindowMenusTest, AChangedBuildingShowsTheSelectedOwnBuildingsMenuAgainAndForcesARefresh) {
    GUI::Dynamic::ControlGroupManager& groups = GUI::Dynamic::ControlGroupManager::Instance();
    // Named after the entity type with "_main" added: for a selected "builder" the event must show
    // "builder_main".
    GUI::Dynamic::ControlGroup& builderMenu = groups.AddGroup(std::make_unique<GUI::Dynamic::ControlGroup>("builder_main"));
    xEntity::eEntity* theirs = Place("builder", "blue");
    xEntity::eEntity* otherOwn = Place("builder", "red");
    struct Case {
        const char* name;
        xEntity::eEntity* changed;
        bool menuShown;
        xEntity::eEntity* seller;
    };
    // The builder selected in SetUp stays selected throughout; only the building named in the
    // event changes.
    for (const Case& c : {Case{"the selected own building", builder, true, builder}, Case{"another's building", theirs, false, nullptr},
                          Case{"an own building not selected", otherOwn, false, nullptr}}) {
        // Works off the refresh left by the previous case, so that a pending one seen after the
        // event was asked for by the event.
        Update();
        ASSERT_FALSE(groups.IsUpdatePending()) << c.name;
        // The menu is hidden and the seller cleared beforehand, so a shown menu or a set seller
        // can come only from the event. For the other two buildings both must stay as they are,
        // while the forced refresh is still expected.
        builderMenu.Hide();
        Window().GetBuildingControl().SetSeller(nullptr);
        eEvent(Game::Building::EV_CONSTRUCTION_FINISHED, new Game::BuildingEventData(Game::Building::FromEntity(c.changed))).Send();
        EXPECT_EQ(builderMenu.IsActive(), c.menuShown) << c.name;
        EXPECT_EQ(Window().GetBuildingControl().GetSeller(), c.seller) << c.name << ": the sellers updated";
        EXPECT_TRUE(groups.IsForcedUpdatePending()) << c.name << ": every menu refreshed with its state cycles";
    }
}

TEST_F(GameWindowMenusTest, ABoughtBuildingRefreshesTheMenusUnforcedWhileAReadyOwnBuildingIsSelected) {
    GUI::Dynamic::ControlGroupManager& groups = GUI::Dynamic::ControlGroupManager::Instance();
    xEntity::eEntity* bought = Place("builder", "red");
    xEntity::eEntity* theirs = Place("builder", "blue");
    struct Case {
        const char* name;
        xEntity::eEntity* selected;
        bool refreshed;
    };
    for (const Case& c : {Case{"an own ready building", builder, true}, Case{"another's building", theirs, false},
                          Case{"nothing", nullptr, false}}) {
        Window().Deselect();
        if (c.selected) Window().Select(Game::EntitySelect::MakeItem(c.selected), 0, false, false);
        // The selection has just changed, so two updates run before the check that nothing is
        // pending; otherwise that change could pass for the event's refresh.
        Update(2);
        ASSERT_FALSE(groups.IsUpdatePending()) << c.name;
        // The same own building is bought in each case, so the selection alone decides whether a
        // refresh follows.
        eEvent(Game::Trading::BuyBuildingOrderCallback::EV_BUILDING_SPAWNED, new Game::BuildingEventData(Game::Building::FromEntity(bought)))
            .Send();
        EXPECT_EQ(groups.IsUpdatePending(), c.refreshed) << c.name;
        EXPECT_FALSE(groups.IsForcedUpdatePending()) << c.name;
    }
}

}  // namespace

// The fixture is still found here, after the unnamed namespace has ended, because its names stay
// visible to the rest of the file.
TEST_F(GameWindowMenusTest, TheUpgradeItemShowsTheNextStepsPriceAndHidesWithoutOne) {
    Run("CheckBuildUpgradebleAction", "");
    EXPECT_FALSE(Bool("visible")) << "the builder has no upgrades";
    Define("menu_upgrade_keep", R"({extenders {"entitynationality"} {"health" {value_new {max 100.0} {current 100.0}}}
                                      {"building" {building_value 10.0}} {"ideath.buildingdeath"}
                                      {"upgrades" {available {{cost "money" 100.0}} {{cost "money" 200.0}}}}})");
    // 500 covers both steps, 100 and 200, so a lack of money cannot make the button inactive. The
    // expected text is "100", the first step's cost, as no upgrade has been made yet.
    Kingdom()->SetTreasure(Game::TreasureKeeper::MONEY, 500.0f);
    Window().Select(Game::EntitySelect::MakeItem(Place("menu_upgrade_keep", "red")), 0, false, false);
    Run("CheckBuildUpgradebleAction", "");
    EXPECT_TRUE(Bool("visible"));
    EXPECT_TRUE(Bool("active"));
    EXPECT_EQ(Text(), "100");
}
