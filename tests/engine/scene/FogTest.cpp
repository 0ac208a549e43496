// The engine's fog of war: the game's replacement of its create function, the enabled switch and
// its hook, render areas in order, and the engine's answers when no game fog replaced it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/entity/Flags.h"
#include "engine/scene/Fog.h"
#include "SceneTestSupport.h"

namespace {

using xScene::xFog::eAreaCircle;
using xScene::xFog::eFog;

// A game fog: everything south of y = 30 is fogged; counts its hook.
class GameFog : public eFog {
public:
    // The border is strict: a point at y 30 is open. While the switch is off nothing is fogged,
    // whatever the position.
    bool IsPointFogged(const Vec3& point) const override { return m_enabled && point.y < 30.0f; }
    // Only the entity's position counts, not its box, and null is answered with false.
    bool UpdateEntityFog(xEntity::eEntity* entity) override { return entity && IsPointFogged(entity->Position()); }
    void OnEnabled() override {
        ++switches;
        // The switch is already on when the hook runs, so this call is a change and enters the
        // hook once more. There the fog is off already, the same call changes nothing, and the
        // recursion ends.
        if (prohibit) Enabled(false);
    }
    int switches = 0;
    bool prohibit = false;
};

class FogTest : public SceneTest::SceneFixture {
protected:
    void TearDown() override {
        // static_info outlives the test; without this, scenes of later tests would be built with
        // GameFog.
        eFog::static_info.create = [] { return static_cast<xScene::eExtender*>(new eFog); };
        SceneFixture::TearDown();
    }
};

TEST_F(FogTest, ASceneBuiltAfterTheCreateWasReplacedHoldsTheReplacement) {
    ASSERT_TRUE(Load("single_missions/sample"));
    EXPECT_EQ(dynamic_cast<GameFog*>(eFog::Get()), nullptr);
    eFog::static_info.create = [] { return static_cast<xScene::eExtender*>(new GameFog); };
    EXPECT_EQ(dynamic_cast<GameFog*>(eFog::Get()), nullptr) << "the scene made already keeps its fog";
    ASSERT_TRUE(Load("single_missions/sample"));
    auto* fog = dynamic_cast<GameFog*>(eFog::Get());
    ASSERT_NE(fog, nullptr);
    EXPECT_EQ(xScene::eScene::the->Extenders().E_Find("fog"), fog);

    // The game's answers are the ones asked: hero 2 stands at y 26, the tavern at 32.
    xEntity::eEntity* hero = xScene::eScene::the->FindEntity(eEntityObjectId(2));
    xEntity::eEntity* tavern = xScene::eScene::the->FindEntity(eEntityObjectId(1));
    EXPECT_TRUE(xScene::VisibleByUser(hero)) << "the fog is off";
    fog->Enabled(true);
    EXPECT_FALSE(xScene::VisibleByUser(hero));
    EXPECT_TRUE(xScene::VisibleByUser(tavern));
    // The box reaches from y 10 to 20, wholly south of 30. The next one spans 25 to 35, and an
    // open part is enough to make a box open.
    EXPECT_TRUE(fog->BoxFogged({{10, 10, 0}, {20, 20, 2}}));
    EXPECT_FALSE(fog->BoxFogged({{10, 25, 0}, {20, 35, 2}})) << "half of it is open";
    // Hero 2 still stands in the fogged part at y 26; the flag alone changes the answer.
    xEntity::xFlags::Set(hero, xEntity::xFlags::not_fogable, 1);
    EXPECT_TRUE(xScene::VisibleByUser(hero)) << "a not_fogable entity is always drawn";
}

TEST_F(FogTest, EnabledCallsItsHookOnChangesOnly) {
    eFog::static_info.create = [] { return static_cast<xScene::eExtender*>(new GameFog); };
    ASSERT_TRUE(Load("single_missions/sample"));
    auto* fog = dynamic_cast<GameFog*>(eFog::Get());
    ASSERT_NE(fog, nullptr);
    EXPECT_FALSE(fog->Enabled());
    fog->Enabled(false);
    EXPECT_EQ(fog->switches, 0);
    fog->Enabled(true);
    fog->Enabled(true);
    EXPECT_EQ(fog->switches, 1);
    // A hook that switches the fog off again (a prohibition) ends after one more call.
    fog->prohibit = true;
    // The count goes from 1 to 2 here, where the hook's own call changes nothing. Switching on
    // then adds two: one for on, one for the hook switching off again.
    fog->Enabled(false);
    fog->Enabled(true);
    EXPECT_FALSE(fog->Enabled());
    EXPECT_EQ(fog->switches, 4);
}

TEST_F(FogTest, RenderAreasAreListedInOrderAsTheyAreAddedMovedAndRemoved) {
    ASSERT_TRUE(Load("single_missions/sample"));
    eFog* fog = eFog::Get();
    ASSERT_NE(fog, nullptr);
    eAreaCircle a({1, 1, 0}, 5), b({2, 2, 0}, 6), c({3, 3, 0}, 7);
    // Five calls leave three entries: the second b and the null are dropped. The cast gives the
    // list a single element type.
    for (eAreaCircle* area : {&a, &b, &c, &b, static_cast<eAreaCircle*>(nullptr)}) fog->AddArea(area);
    EXPECT_EQ(fog->Areas(), (std::vector<eAreaCircle*>{&a, &b, &c})) << "once each, no null";
    b.Position({20, 21, 0});
    // The list holds pointers, so moving b shows through it without adding the area again.
    EXPECT_EQ(fog->Areas()[1]->Position(), (Vec3{20, 21, 0}));
    EXPECT_TRUE(fog->RemoveArea(&a));
    EXPECT_FALSE(fog->RemoveArea(&a));
    EXPECT_EQ(fog->Areas(), (std::vector<eAreaCircle*>{&b, &c})) << "the rest move down";
    // b and c are local to this function while the scene lives on until TearDown, so their
    // pointers must leave the list first.
    fog->Areas().clear();
}

TEST_F(FogTest, TheEngineFogHidesNothing) {
    ASSERT_TRUE(Load("single_missions/sample"));
    eFog* fog = eFog::Get();
    // Switched on so that the answers below come from the engine's fog itself and not from a fog
    // that is off.
    fog->Enabled(true);
    xEntity::eEntity* hero = xScene::eScene::the->FindEntity(eEntityObjectId(2));
    EXPECT_FALSE(fog->IsPointFogged({0, 0, 0}));
    EXPECT_FALSE(fog->BoxFogged({{0, 0, 0}, {64, 64, 1}}));
    EXPECT_TRUE(fog->IsFogable(hero));
    EXPECT_FALSE(fog->IsFogable(nullptr));
    EXPECT_TRUE(fog->IsEntityVisible(hero));
    // The entity's own visibility counts as well: hidden, it is not drawn even though this fog
    // hides nothing.
    hero->Visible(false);
    EXPECT_FALSE(xScene::VisibleByUser(hero)) << "an entity shown by nobody";
}

}  // namespace
