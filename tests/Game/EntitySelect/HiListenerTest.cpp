// The hover highlighting: its fade, its colour and the entities it marks.
#include "SelectFixture.h"
#include "Game/EntitySelect/HiListener.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingPiece.h"
#include "engine/render/Light.h"

namespace {

using namespace Game::EntitySelect;
using xRender::HiListener;

// Tests the highlight that follows the hover events, by sending those events directly instead of
// moving a mouse. Entering an item marks its entities and starts a fade, leaving starts the fade
// back, and Quant advances it by a number of milliseconds. Level, rate, highlight colour and
// highlighted entity sit in state shared by the whole class, so the set-up clears it before the
// listener starts.
class HiListenerTest : public SelectTest::SelectFixture {
protected:
    void SetUp() override {
        SelectFixture::SetUp();
        HiListener::Shared() = {};
        // Both lights are white before Init. Light 2 supplies the base colour and light 0 receives
        // the highlight.
        xRender::xLight::Get(0)->Color({1.0f, 1.0f, 1.0f, 1.0f});
        xRender::xLight::Get(2)->Color({1.0f, 1.0f, 1.0f, 1.0f});
        listener.Init();
    }
    void TearDown() override {
        listener.Destroy();
        SelectFixture::TearDown();
    }
    static void Enter(SelectionItem item) { eEvent(EV_HOVER_ENTERED, new SelectionItemEventData(std::move(item))).Send(); }
    static void Leave() { eEvent(EV_HOVER_LEFT, new SelectionItemEventData(SelectionItem{})).Send(); }

    HiListener listener;
};

TEST_F(HiListenerTest, AFadeTimeOfZeroJumpsAndKeepsTheFullColour) {
    xConsole::ExecString("zqHiFadeTime 0");
    xConsole::ExecString("zqHiColor 255 128 0");
    xEntity::eEntity* hero = SpawnOf("hero", "blue");
    Enter(MakeItem(hero));
    // The level is full straight after the event, before any quantum has run; a fade time of 0
    // cannot serve as a divisor for a rate.
    EXPECT_EQ(HiListener::Shared().level, 1.0f);
    EXPECT_TRUE(HiListener::IsMarked(hero->ActorId()));
    listener.Quant(16);
    // White despite the orange setting, because no component may fall below the white base light.
    EXPECT_EQ(xRender::xLight::Get(0)->Color(), (xRender::xLight::eColor{1.0f, 1.0f, 1.0f, 1.0f}));
    Leave();
    EXPECT_EQ(HiListener::Shared().level, 0.0f);
    listener.Quant(16);
    EXPECT_FALSE(HiListener::IsMarked(hero->ActorId()));
}

TEST_F(HiListenerTest, TheHighlightColourIsAtLeastTheBaseLight) {
    xConsole::ExecString("zqHiColor 255 0 0");
    EXPECT_EQ(HiListener::Shared().highlight, (xRender::xLight::eColor{1.0f, 1.0f, 1.0f, 1.0f}));
    // With a darker base the larger value wins in each component: red is max(1.0, 0.2) = 1.0,
    // while green and blue, 0 in the setting, rise to 0.3 and 0.4.
    xRender::xLight::Get(2)->Color({0.2f, 0.3f, 0.4f, 1.0f});
    xConsole::ExecString("zqHiColor 255 0 0");
    EXPECT_EQ(HiListener::Shared().highlight, (xRender::xLight::eColor{1.0f, 0.3f, 0.4f, 1.0f}));
    EXPECT_EQ(xRender::xLight::Get(0)->Color(), HiListener::Shared().highlight);
}

TEST_F(HiListenerTest, AZoneItemClearsTheHighlightedEntity) {
    xEntity::eEntity* hero = SpawnOf("hero", "blue");
    Enter(MakeItem(hero));
    // Entered without leaving the hero first, so the zone item itself has to clear the entity.
    Enter(MakeItem(Zones().Add(eTag("yard@temple"), Vec3(), 3.0f)));
    EXPECT_EQ(HiListener::Shared().highlighted, HiListener::NO_ENTITY);
}

TEST_F(HiListenerTest, ALeaveWithinAFrameFadesBackFromTheLevelReached) {
    xEntity::eEntity* hero = SpawnOf("hero", "blue");
    Enter(MakeItem(hero));
    listener.Quant(20);
    const float reached = HiListener::Shared().level;
    // The fade lasts 0.1 s here, so 20 ms reach a level of 0.2.
    EXPECT_NEAR(reached, 0.2f, 1e-5f);
    Leave();
    // The way back takes the full 0.1 s from whatever level was reached: -0.2 / 0.1 is -2 per
    // second, and 50 ms later the level is 0.2 - 0.1 = 0.1.
    EXPECT_NEAR(HiListener::Shared().rate, -reached / 0.1f, 1e-4f);
    listener.Quant(50);
    EXPECT_NEAR(HiListener::Shared().level, 0.1f, 1e-5f);
    EXPECT_TRUE(HiListener::IsMarked(hero->ActorId())) << "the marks stay until the fade ends";
    // This brings the time since leaving to 110 ms, past the end of the fade. One more quantum
    // follows before the marks are checked.
    listener.Quant(60);
    listener.Quant(16);
    EXPECT_FALSE(HiListener::IsMarked(hero->ActorId()));
}

TEST_F(HiListenerTest, ABuildingLightsUpWithItsPieces) {
    xEntity::eEntity* inn = SpawnOf("inn", "red");
    xEntity::eEntity* piece = Spawn("piece");
    // The link is made from both sides, piece to building and building to piece, before the inn is
    // entered.
    Game::BuildingPiece::FromEntity(piece)->JoinBuilding(inn, "");
    Game::Building::FromEntity(inn)->AddCurrentPiece(piece);
    Enter(MakeItem(inn));
    EXPECT_TRUE(HiListener::IsMarked(inn->ActorId()));
    EXPECT_TRUE(HiListener::IsMarked(piece->ActorId()));
    EXPECT_FALSE(HiListener::IsMarked(SpawnOf("hero", "blue")->ActorId()));
}

}  // namespace
