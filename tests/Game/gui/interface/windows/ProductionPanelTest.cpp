// The production panel of the main game window: what the linked building shows of the commands
// this peer sent and that have not executed yet (pending rows, hidden cancels), the four-request
// limit and the one-invention rule, and the bookkeeping dropped with the scene.
#include "Game/gui/interface/windows/ProductionPanel.h"

#include <gtest/gtest.h>

#include "Game/gui/interface/windows/MainGameWindowFixture.h"
#include "engine/core/Event.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Scene.h"

namespace {

using Game::Ui::ProductionPanel;

class ProductionPanelTest : public MainGameWindowTest::MainGameWindowFixture {
protected:
    void SetUp() override {
        MainGameWindowFixture::SetUp();
        ASSERT_TRUE(Window().OpenInGame());
        if (!xEntity::xRaw::Definition(xEntity::xRaw::eId("forge_stub"))) {
            auto reader = xIo::xSdl::eReader::FromText("{}", "forge_stub.def");
            xEntity::xRaw::Install(xEntity::xRaw::eId("forge_stub"), reader);
        }
        forge = xEntity::eSpawn(xEntity::xRaw::eId("forge_stub")).World(&xScene::eScene::the->World());
        ASSERT_NE(forge, nullptr);
        Panel().SetBuilding(forge);
    }
    static ProductionPanel& Panel() { return Window().GetProductionPanel(); }
    int Id() const { return forge->ActorId(); }
    void Pending(const std::string& uid, const std::string& name, int type) {
        Panel().AddPendingRow(Id(), uid, "IMG_" + name, name, 10.0f, type);
    }
    static bool PanelShown() { return Property(Game::Ui::MainGameWindow::kWindowName, ProductionPanel::kPanelName, "visible").GetBool(); }

    xEntity::eEntity* forge = nullptr;
};

TEST_F(ProductionPanelTest, APendingRowAloneShowsItsImageWithAnEmptyBar) {
    EXPECT_FALSE(Panel().IsVisible()) << "nothing produced, nothing pending";
    Pending("u1", "hero_warrior", 0);
    EXPECT_TRUE(Panel().IsVisible());
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(WindowText("img_product"), "IMG_hero_warrior");
    EXPECT_EQ(Property(Game::Ui::MainGameWindow::kWindowName, Game::Ui::MainGameWindow::kWindowName, "bar_production_value").GetInt(), 0);
    EXPECT_TRUE(Panel().ListedRows().empty()) << "the current row is not listed";
    Pending("u2", "hero_paladin", 0);
    ASSERT_EQ(Panel().ListedRows().size(), 1u);
    EXPECT_EQ(Panel().ListedRows()[0].uid, "u2");
}

TEST_F(ProductionPanelTest, FourRequestsFillTheBuildingAndACancelMakesRoomAtOnce) {
    for (const char* uid : {"a", "b", "c", "d"}) Pending(uid, std::string("hero_") + uid, 0);
    EXPECT_FALSE(Panel().CanAddRequest());
    Pending("e", "hero_e", 0);
    EXPECT_EQ(Panel().FindPendingRow(Id(), "e"), nullptr) << "a fifth is refused";

    Panel().RemovePendingRow(Id(), "b", false);  // a cancel sent
    EXPECT_TRUE(Panel().IsHidden(Id(), "b"));
    EXPECT_TRUE(Panel().CanAddRequest());
    for (const auto& row : Panel().ListedRows()) EXPECT_NE(row.uid, "b");
    Panel().ShowRequestAgain(Id(), "b");  // the cancel executed
    EXPECT_FALSE(Panel().IsHidden(Id(), "b"));
}

TEST_F(ProductionPanelTest, AnInventionIsQueuedOnceWhateverItsCase) {
    Pending("i1", "Forge", 1);
    EXPECT_FALSE(Panel().CanQueueInvention("forge"));
    Pending("i2", "forge", 1);
    EXPECT_EQ(Panel().FindPendingRow(Id(), "i2"), nullptr);
    EXPECT_TRUE(Panel().CanQueueInvention("strong_ale"));
}

TEST_F(ProductionPanelTest, TheSceneClosingDropsTheBookkeeping) {
    Pending("u1", "hero_warrior", 0);
    Panel().RemovePendingRow(Id(), "u0", false);
    eEvent(ProductionPanel::EV_SCENE_CLOSED).Send();
    EXPECT_EQ(Panel().FindPendingRow(Id(), "u1"), nullptr);
    EXPECT_FALSE(Panel().IsHidden(Id(), "u0")) << "ids are given again in the next scene";
}

TEST_F(ProductionPanelTest, ReleasingHidesThePanel) {
    Pending("u1", "hero_warrior", 0);
    Panel().Release();
    EXPECT_FALSE(Panel().IsVisible());
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Panel().GetShownBuildingId(), -1);
    EXPECT_NE(Panel().FindPendingRow(Id(), "u1"), nullptr) << "pending rows are kept by building";
}

}  // namespace
