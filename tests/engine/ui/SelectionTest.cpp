// Selection over the sample level seen from above: dragged rectangles select exactly the entities
// whose projected boxes they cover, a click the nearest one under it, a deleted entity leaves the
// selection at once; the engine's "entity_manager" does it from injected mouse input.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/entity/Delete.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneTestSupport.h"
#include "engine/ui/EntityManager.h"
#include "engine/ui/Hid.h"

namespace {

using Ids = std::vector<unsigned>;

Ids IdsOf(const xSceneControl::eSelectionEntity& selection) {
    Ids ids;
    for (const xEntity::eEntity* entity : selection.Entities()) ids.push_back(entity->Id().Value());
    std::sort(ids.begin(), ids.end());
    return ids;
}

class SelectionTest : public SceneTest::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        xRender::screen.Reset();
        saved = xRender::cameraPerspective;
        // Straight down over the tavern (x 28..36, y 29..35, up to 6 high) and the two heroes at
        // (30, 26) and (34, 26) (0.8 wide, 1.8 high); the sign has no volume.
        xRender::cameraPerspective.SetView({32, 30, 60}, {32, 30, 0});
        ASSERT_TRUE(Load("single_missions/sample"));
    }
    void TearDown() override {
        xRender::cameraPerspective = saved;
        xSceneControl::ResetForTests();
        xHid::Clear();
        SceneFixture::TearDown();
    }
    // The screen rectangle around a world box from the ground up to 7 units.
    static xGeometry::eBox3 Region(float x0, float y0, float x1, float y1) {
        xGeometry::eBox3 region = xRender::cameraPerspective.Xform(xGeometry::eBox3{{x0, y0, 0}, {x1, y1, 7}});
        region.min.z = 0.0f;
        region.max.z = 1.0f;
        return region;
    }
    xRender::eCamera saved;
};

TEST_F(SelectionTest, DragRectanglesSelectExactlyTheEntitiesWhoseBoxesTheyCover) {
    const struct {
        const char* name;
        float x0, y0, x1, y1;
        Ids ids;
    } cases[] = {
        {"all three", 27, 24, 37, 36, {1, 2, 3}},
        {"the heroes: the tavern reaches beyond", 28.5f, 24.5f, 35.5f, 27, {2, 3}},
        {"one hero", 29, 25, 31, 27, {2}},
        {"half the tavern", 29, 25, 35, 33, {2, 3}},
        {"a hero cut in half", 30, 25, 31, 27, {}},
        {"empty ground", 40, 40, 50, 50, {}},
    };
    for (const auto& c : cases) {
        xSceneControl::eSelectionEntity selection;
        selection.GenericSelect(Region(c.x0, c.y0, c.x1, c.y1), xSceneControl::eSelectionEntity::DEFAULT_MASK);
        EXPECT_EQ(IdsOf(selection), c.ids) << c.name;
    }
    xSceneControl::eSelectionEntity selection;
    EXPECT_FALSE(selection.GenericSelect(Region(27, 24, 37, 36), 0)) << "mask 0 allows nothing";
}

TEST_F(SelectionTest, AClickTakesTheNearestEntityUnderIt) {
    xSceneControl::eSelectionEntity selection;
    const Vec3 hero = xRender::cameraPerspective.Xform({30, 26, 1});
    selection.GenericSelect({{hero.x, hero.y, 0.5f}, {hero.x, hero.y, 0.5f}}, xSceneControl::eSelectionEntity::DEFAULT_MASK);
    EXPECT_EQ(IdsOf(selection), (Ids{2}));
    // Under the roof of the tavern (the sign has no volume).
    selection.Clear();
    const Vec3 roof = xRender::cameraPerspective.Xform({32, 32, 6});
    selection.GenericSelect({{roof.x, roof.y, 0.5f}, {roof.x, roof.y, 0.5f}}, xSceneControl::eSelectionEntity::DEFAULT_MASK);
    EXPECT_EQ(IdsOf(selection), (Ids{1}));
    EXPECT_TRUE(selection.Properable());
}

TEST_F(SelectionTest, ADeletedEntityLeavesTheSelectionAtOnce) {
    xSceneControl::eSelectionEntity selection;
    selection.GenericSelect(Region(27, 24, 37, 36), xSceneControl::eSelectionEntity::DEFAULT_MASK);
    xEntity::eEntity* hero = xScene::eScene::the->FindEntity(eEntityObjectId(2));
    EXPECT_EQ(selection.Find(hero), 1);
    xEntity::eEntity* last = xScene::eScene::the->FindEntity(eEntityObjectId(3));
    EXPECT_EQ(selection.current, selection.Find(last));
    xEntity::Delete(hero);
    EXPECT_EQ(selection.current, selection.Find(last)) << "the current index follows its entity";
    EXPECT_EQ(selection.Size(), 2) << "before the end of the quant";
    EXPECT_EQ(selection.Find(hero), -1);
    EXPECT_EQ(IdsOf(selection), (Ids{1, 3}));
    EXPECT_FALSE(selection.SelectEntity(hero, true, xSceneControl::eSelectionEntity::DEFAULT_MASK));
}

TEST_F(SelectionTest, TheEntityManagerSelectsByDraggingTheMouse) {
    auto* manager = static_cast<xSceneControl::eEntityManager*>(xSceneControl::Current("entity_manager"));
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(xSceneControl::GetSelection(), manager->Selection());
    auto* mouse = static_cast<xHid::eMouse*>(xHid::Add("dx_mouse"));
    const xGeometry::eBox3 heroes = Region(28.5f, 24.5f, 35.5f, 27);

    mouse->MoveTo(heroes.min.XY());
    mouse->Press(xUi::xInput::MOUSE_LEFT);
    xHid::Update();
    EXPECT_EQ(manager->SelectionPhase(), 1);
    mouse->MoveTo(heroes.min.XY() + Vec2{2, 2});
    xHid::Update();
    EXPECT_EQ(manager->SelectionPhase(), 1) << "within the drag threshold";
    mouse->MoveTo(heroes.max.XY());
    xHid::Update();
    EXPECT_EQ(manager->SelectionPhase(), 2);
    mouse->Release(xUi::xInput::MOUSE_LEFT);
    xHid::Update();
    EXPECT_EQ(manager->SelectionPhase(), 0);
    EXPECT_EQ(IdsOf(manager->Entities()), (Ids{2, 3}));

    // A click on empty ground selects nothing, in place of what was selected.
    mouse->MoveTo({1000, 20});
    mouse->Press(xUi::xInput::MOUSE_LEFT);
    mouse->Release(xUi::xInput::MOUSE_LEFT);
    xHid::Update();
    EXPECT_TRUE(IdsOf(manager->Entities()).empty());
}

}  // namespace
