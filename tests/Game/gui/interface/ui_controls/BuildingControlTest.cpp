// The building placement control over a scene whose "builder" (red's) sells the hall of lords for
// 100 gold: starting a placement takes the mouse, a click on an allowed spot is issued by the next
// periodic update (one command, the "bld_placed" sound), a refused spot is reported, a right click
// cancels with the control cool-down, in multiplayer the placeholders wait for the commands, and a
// cut scene that starts during a placement hands it back when it ends.
#include "Game/gui/interface/ui_controls/BuildingControl.h"

#include <gtest/gtest.h>

#include "GUI/SystemLevel/Interfaces/System.h"
#include "Game/Buildings/BuildingCondition.h"
#include "Game/Buildings/BuildingConstructor.h"
#include "Game/CSS/CSSManager.h"
#include "Game/EntityTrading/Commodities/CommodityEntity.h"
#include "Game/EntityTrading/Management/ProductionUserActions.h"
#include "Game/EntityTrading/Shops.h"
#include "Game/EntityTrading/Shop.h"
#include "Game/Nationality/EntityKingdom.h"
#include "Game/EntityTrading/EntitySeller.h"
#include "Game/gui/interface/windows/LordsFixture.h"
#include "Game/gui/interface/windows/MouseLocks.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/net/ActionQueue.h"
#include "engine/net/Loopback.h"
#include "engine/entity/Entity.h"
#include "engine/entity/EntityEvents.h"
#include "engine/scene/Scene.h"
#include "support/EventRecorder.h"
#include "support/RecordingSounds.h"

namespace {

using Game::Ui::BuildingControl;
using Game::Ui::InteractionControls;

class BuildingControlTest : public MainGameWindowTest::LordsFixture {
protected:
    void SetUp() override {
        LordsFixture::SetUp();
        Game::Ui::RegisterProductionUserActions();
        Define("builder", R"({extenders {"entitynationality"} {"entity_seller"} {"health" {value_new {max 100.0}}}
                                          {"building" {building_value 10.0}} {"ideath.buildingdeath"}})");
        auto& shops = *Game::Trading::Shops::Get();
        ASSERT_TRUE(shops.CreateShop("builder"));
        auto* hall = dynamic_cast<Game::Trading::CommodityEntity*>(
            shops.FindShop("builder")->GetPriceList(Game::Trading::CT_BUILDING)->Add("hall_lords"));
        ASSERT_NE(hall, nullptr);
        hall->SetEntityName("hall_lords");
        hall->CostParam().Set(Game::TreasureKeeper::FromGold(100.0f));
        hall->EnabledParam().Set(true);
        hall->MaxCountParam().Set(-1);
        seller = Place("builder", "red");
        ASSERT_TRUE(Window().OpenInGame());
        Update();  // the first update after opening ends any placement
        GUI::System::RegisterSoundManager("building_control_sounds", &sounds);
        GUI::System::SelectSoundManager("building_control_sounds");
        Control().SetSeller(seller);
    }
    void TearDown() override {
        for (Game::BuildingCondition::Entry* entry : setAside) Game::BuildingCondition::Registry().Append(*entry);
        setAside.clear();
        GUI::System::SelectSoundManager("ZQ_SoundManager");
        Game::Ui::MouseLocks::Instance().Reset();
        // Commands a test issued and never executed are no business of the next one.
        Game::Multiplayer::ActionQueue::Clear();
        LordsFixture::TearDown();
    }
    static BuildingControl& Control() { return Window().GetBuildingControl(); }
    static void Begin() {
        Control().SetBuildingType("hall_lords");
        Control().BeginPlacement(xEntity::xRaw::eId("hall_lords"), Game::TreasureKeeper::FromGold(100.0f));
    }

    // The constructor's verdict on the spot under the cursor, after one of its quanta: with the
    // placement conditions set aside every spot is allowed; with them this bare scene allows none.
    void Judge(bool allowAll) {
        if (allowAll && setAside.empty()) {
            for (Game::BuildingCondition::Entry& entry : Game::BuildingCondition::Registry()) setAside.push_back(&entry);
            for (Game::BuildingCondition::Entry* entry : setAside) Game::BuildingCondition::Registry().Remove(*entry);
        }
        Game::BuildingConstructor& constructor = *Game::BuildingConstructor::Get();
        constructor.Init();
        constructor.Quant(0);
        ASSERT_EQ(constructor.CanBuild(), allowAll);
    }

    TestSupport::RecordingSounds sounds;
    xEntity::eEntity* seller = nullptr;
    std::vector<Game::BuildingCondition::Entry*> setAside;
};

TEST_F(BuildingControlTest, BeginningTakesTheMouseForTheBuildingPattern) {
    TestSupport::EventRecorder locks{Game::Ui::MouseLocks::EV_LOCK, Game::Ui::MouseLocks::EV_UNLOCK};
    Begin();
    EXPECT_TRUE(Control().IsActive());
    ASSERT_FALSE(locks.received.empty());
    EXPECT_EQ(locks.received.back(), Game::Ui::MouseLocks::EV_LOCK) << "(\"BuildingControl\", 3)";
    EXPECT_FALSE(Window().GetInteractionControls().CanActivateControl(InteractionControls::UI_CONTROL_BUILD));
    ASSERT_NE(Game::BuildingConstructor::Get(), nullptr);
    EXPECT_NE(Game::BuildingConstructor::Get()->GetPattern(), nullptr);
}

TEST_F(BuildingControlTest, WithoutTheMoneyThePlacementNeverStarts) {
    Kingdom()->SetTreasure(Game::TreasureKeeper::MONEY, 50.0f);
    xConsole::eCapture console;
    Begin();
    EXPECT_FALSE(Control().IsActive());
    EXPECT_NE(console.Text().find("Not enough treasure to buy this building"), std::string::npos);
    EXPECT_TRUE(Window().IsCooldownOver()) << "an inactive control starts no cool-down";
}

TEST_F(BuildingControlTest, ARightClickCancelsWithTheCooldownAndBlocksEveryControl) {
    TestSupport::EventRecorder locks{Game::Ui::MouseLocks::EV_UNLOCK};
    Begin();
    Control().HandleInput(512, 10, 10);
    EXPECT_FALSE(Control().IsActive());
    EXPECT_FLOAT_EQ(Window().GetControlCooldown(), 0.6f);
    EXPECT_EQ(locks.received.size(), 1u);
    EXPECT_EQ(Game::BuildingConstructor::Get()->GetPattern(), nullptr);
    EXPECT_FALSE(Window().StartFlagControl(1)) << "no control starts during the cool-down";
    Update(3);
    EXPECT_TRUE(Window().IsCooldownOver());
}

TEST_F(BuildingControlTest, ARefusedSpotIsReportedAndTheControlStays) {
    Begin();
    Judge(false);
    xConsole::eCapture console;
    Control().HandleInput(256, 10, 10);
    EXPECT_TRUE(Control().IsActive());
    EXPECT_FALSE(Control().IsPlacementPending());
    EXPECT_NE(console.Text().find("Can't spawn building here"), std::string::npos);
    EXPECT_EQ(sounds.played, std::vector<std::string>{"bld_cant_place"});
}

TEST_F(BuildingControlTest, AnAllowedClickIsIssuedByTheNextUpdateWithoutCooldown) {
    Begin();
    Judge(true);
    Control().HandleInput(256, 10, 10);
    EXPECT_TRUE(Control().IsPlacementPending());
    EXPECT_TRUE(sounds.played.empty()) << "only recorded until the update";
    TestSupport::EventRecorder locks{Game::Ui::MouseLocks::EV_UNLOCK};
    Update();
    EXPECT_EQ(sounds.played, std::vector<std::string>{"bld_placed"});
    EXPECT_FALSE(Control().IsActive());
    EXPECT_EQ(locks.received, std::vector<int>{Game::Ui::MouseLocks::EV_UNLOCK});
    EXPECT_TRUE(Window().IsCooldownOver()) << "a placement starts no cool-down";
    EXPECT_EQ(Control().PlaceholderCount(), 0u) << "single play shows no placeholder";
    EXPECT_EQ(Game::Multiplayer::ActionQueue::Size(), 1u);
    Game::Multiplayer::ActionQueue::Flush();
    EXPECT_EQ(Game::Trading::GetEntitySeller(seller)->GetOrderedCount(eTag("hall_lords")), 1) << "the one command ordered the hall";
}

TEST_F(BuildingControlTest, PlaceholdersGoOldestFirstAndWithTheScene) {
    StartMultiplayer();
    for (int i = 0; i < 2; ++i) {
        Begin();
        Judge(true);
        Control().HandleInput(256, 10 + i, 10);
        Update();
    }
    ASSERT_EQ(Control().PlaceholderCount(), 2u);
    Control().PopOldestPlaceholder();
    EXPECT_EQ(Control().PlaceholderCount(), 1u);
    eEvent(BuildingControl::EV_SCENE_CLOSED).Send();
    EXPECT_EQ(Control().PlaceholderCount(), 0u);
}

// The local halls (placeholders) that enter and leave the scene, in order.
class PlaceholderLog : public eEventable {
public:
    PlaceholderLog() {
        SetHandler(xEntity::EVENT_ENTITY_ENTERED, true);
        SetHandler(xEntity::EVENT_ENTITY_REMOVED, true);
    }
    ~PlaceholderLog() override {
        SetHandler(xEntity::EVENT_ENTITY_ENTERED, false);
        SetHandler(xEntity::EVENT_ENTITY_REMOVED, false);
    }
    void HandleEvent(const eEvent& event) override {
        const auto* data = event.DataAs<xEntity::eEntityEventData>();
        const xEntity::eEntity* entity = data ? data->Entity() : nullptr;
        if (!entity || !entity->Local() || entity->RawId() != xEntity::xRaw::eId("hall_lords")) return;
        if (event.Id() == xEntity::EVENT_ENTITY_ENTERED && watchEntered) entered.push_back(entity);
        if (event.Id() == xEntity::EVENT_ENTITY_REMOVED && watchRemoved) removed.push_back(entity);
    }
    // The building pattern is a local hall too: only what enters or leaves while watched counts.
    bool watchEntered = false, watchRemoved = false;
    std::vector<const xEntity::eEntity*> entered, removed;
};

TEST_F(BuildingControlTest, TwoPlacementsLeaveTwoPlaceholdersAndTheFirstPurchaseTakesTheOlder) {
    StartMultiplayer();
    // This peer plays red, as a session would have said; forgotten again for the next test.
    struct PlaysRed {
        PlaysRed() { Game::Multiplayer::Loopback::SetClientKingdom(0, "red"); }
        ~PlaysRed() { Game::Multiplayer::Loopback::SetClientKingdom(0, ""); }
    } playsRed;
    PlaceholderLog log;
    for (int i = 0; i < 2; ++i) {
        Begin();
        Judge(true);
        Control().HandleInput(256, 10 + i, 10);
        log.watchEntered = true;
        Update();
        log.watchEntered = false;
    }
    ASSERT_EQ(Control().PlaceholderCount(), 2u);
    ASSERT_EQ(log.entered.size(), 2u);
    ASSERT_EQ(Game::Multiplayer::ActionQueue::Size(), 2u);

    log.watchRemoved = true;
    Game::Multiplayer::ActionQueue::Flush();
    EXPECT_EQ(Control().PlaceholderCount(), 0u);
    EXPECT_EQ(log.removed, log.entered) << "each purchase takes the oldest placeholder left";
    EXPECT_EQ(Game::Trading::GetEntitySeller(seller)->GetOrderedCount(eTag("hall_lords")), 2);
}

// What the scene does meanwhile (the hidden interface ends the control, another menu item takes
// the name) is undone: the placement comes back with its building, price and menu item.
TEST_F(BuildingControlTest, ACutSceneHandsThePlacementBackWhenItEnds) {
    Game::CSSManager* css = Game::GetCutSceneManager();
    ASSERT_NE(css, nullptr);
    Control().SetMenuItemName("BUT_hall_lords");
    Begin();
    css->StartCSS();
    Control().Deactivate(false);
    Control().SetMenuItemName("BUT_other");
    ASSERT_EQ(Game::BuildingConstructor::Get()->GetPattern(), nullptr);

    css->FinishCSS();
    EXPECT_TRUE(Control().IsActive());
    EXPECT_EQ(Control().GetMenuItemName(), "BUT_hall_lords");
    const Game::BuildingConstructor& constructor = *Game::BuildingConstructor::Get();
    EXPECT_NE(constructor.GetPattern(), nullptr);
    EXPECT_EQ(constructor.GetPatternId(), xEntity::xRaw::eId("hall_lords"));
    EXPECT_FLOAT_EQ(constructor.GetCost().Get(Game::TreasureKeeper::MONEY), 100.0f);

    // The placement was taken up once: a later scene without one leaves the control alone.
    Control().Deactivate(false);
    css->StartCSS();
    css->FinishCSS();
    EXPECT_FALSE(Control().IsActive());
    EXPECT_EQ(constructor.GetPattern(), nullptr);
}

}  // namespace
