// The magnet cursor's pick: what is gathered, what may not be picked, and the order of the rest.
#include "SelectFixture.h"
#include "Game/Units/Unit.h"
#include "engine/script/Console.h"

namespace {

using namespace Game::EntitySelect;

// Tests which item a pick around a screen point returns. Entities and zones are placed around the
// middle of the patch, their world points are turned into screen points, and Pick runs on the box
// around such a point. Its second argument decides whether the result also becomes the hovered
// item. The magnet's settings and the hovered item are shared state that the base set-up resets
// before each test.
class EntityPickTest : public SelectTest::SelectFixture {
protected:
    static const Vec3 MIDDLE;
};
// The point the fixture's camera looks at. The camera stands to the south at y = -10, so a larger
// y is farther from it.
const Vec3 EntityPickTest::MIDDLE{10.0f, 10.0f, 0.0f};

// The hero stands 2 units north of the inn, about 37.2 from the camera against the inn's 36.1.
// Depth alone would choose the inn, so the kind of item has to be compared first.
TEST_F(EntityPickTest, AHeroBeforeATavernWinsWhateverTheirDepths) {
    xEntity::eEntity* inn = SpawnOf("inn", "red", MIDDLE);
    xEntity::eEntity* hero = SpawnOf("hero", "blue", MIDDLE + Vec3(0.5f, 2.0f, 0.0f));
    const SelectionItem picked = PickAt(MIDDLE);
    EXPECT_EQ(picked.Entity(), hero);
    EXPECT_EQ(picked.type.kind, KIND_UNIT);
    EXPECT_EQ(Cursor().hovered.Entity(), hero) << "a committing pick hovers its result";
    EXPECT_TRUE(Cursor().candidates.empty()) << "the candidates are emptied after each pick";
    Game::Unit::FromEntity(hero)->EnterBuilding();
    EXPECT_EQ(PickAt(MIDDLE).Entity(), inn) << "a unit in a building is never picked; its building is";
}

// The nearer hero is spawned second, so returning the first one found would fail the test.
TEST_F(EntityPickTest, OfTwoUnitsTheNearerToTheCameraWins) {
    SpawnOf("hero", "blue", MIDDLE + Vec3(0.0f, 1.0f, 0.0f));
    xEntity::eEntity* nearer = SpawnOf("hero", "blue", MIDDLE + Vec3(0.0f, -1.0f, 0.0f));
    EXPECT_EQ(PickAt(MIDDLE).Entity(), nearer);
}

TEST_F(EntityPickTest, APickWithoutCommitLeavesTheHoveredItem) {
    xEntity::eEntity* hero = SpawnOf("hero", "blue", MIDDLE);
    const SelectionItem picked = Pick(BoxAround(Screen(MIDDLE)), false);
    EXPECT_EQ(picked.Entity(), hero);
    EXPECT_TRUE(Cursor().hovered.Empty());
}

TEST_F(EntityPickTest, AFlagIsPickedOnlyWithTheCursorOnItsMarkerUnlessARectangleIsDragged) {
    Define("marker", std::string(SelectTest::VOLUME) + R"({extenders {"flagview"}})");
    xEntity::eEntity* flag = Spawn("marker");
    flag->SetPlacement(&MIDDLE, nullptr);
    Game::Flags::GetFlagView(flag)->AddEmote(K("red"), Game::Flags::KIND_EXPLORE);
    eEvent(Game::Flags::EV_EXPLORE_FLAG_ATTACHED, new Game::Flags::FlagEntityEventData(flag)).Send();
    const Game::Flags::ScreenRectangle rect = Game::Flags::GetFlagView(flag)->ScreenRect();
    const Vec2 inside((rect.left + rect.right) / 2.0f, (rect.top + rect.bottom) / 2.0f);
    // The point lies 20 pixels right of the marker. With the default half side of 75 the box still
    // reaches 55 pixels back past the marker's right edge.
    const Vec2 beside(static_cast<float>(rect.right) + 20.0f, inside.y);
    EXPECT_EQ(Pick(BoxAround(beside), true).Entity(), nullptr) << "the box meets the marker, the cursor does not";
    // Turning the magnet off stands for a dragged rectangle, for which meeting the marker is
    // enough.
    SetMagnetOn(false);
    EXPECT_EQ(Pick(BoxAround(beside), true).Entity(), flag);
}

TEST_F(EntityPickTest, AScopedZoneGivesItsTempleItselfWhenEmptyAndNothingAroundAnotherBuilding) {
    const xHelper::eZone* zone = Zones().Add(eTag("yard@temple"), MIDDLE, 6.0f);
    SelectionItem picked = PickAt(MIDDLE);
    EXPECT_EQ(picked.zone, zone);
    EXPECT_EQ(picked.type.kind, KIND_ZONE);

    xEntity::eEntity* shrine = SpawnOf("shrine", "red", MIDDLE + Vec3(20.0f, 0.0f, 0.0f));
    // The shrine ends up about 4.2 from the zone's centre, within its radius of 6. The pick below
    // is about 5.7 from the centre on the opposite side, so it is still in the zone but well away
    // from the shrine.
    const Vec3 inside = MIDDLE + Vec3(3.0f, 3.0f, 0.0f);
    shrine->SetPlacement(&inside, nullptr);
    picked = PickAt(MIDDLE + Vec3(-4.0f, -4.0f, 0.0f));
    EXPECT_EQ(picked.Entity(), shrine) << "the zone stands for its temple";

    xEntity::eEntity* inn = SpawnOf("inn", "red", MIDDLE + Vec3(20.0f, 20.0f, 0.0f));
    // The inn's classes are "building" and "tavern", not "inn", so for this zone it counts as
    // another building.
    const xHelper::eZone* other = Zones().Add(eTag("court@inn"), MIDDLE + Vec3(20.0f, 20.0f, 0.0f), 6.0f);
    ASSERT_NE(other, nullptr);
    (void)inn;
    // A small box keeps the inn itself, about 5.7 units from the picked point, from being picked
    // directly and hiding the zone's result.
    xConsole::ExecString("zqMagnetCursorArea 2");
    picked = PickAt(MIDDLE + Vec3(16.0f, 16.0f, 0.0f));
    EXPECT_TRUE(picked.Empty()) << "a zone with another building within its radius is not picked";
}

TEST_F(EntityPickTest, TheMagnetAreaSetsTheHalfSideOfTheBoxAroundTheMouse) {
    xConsole::ExecString("zqMagnetCursorUnitArea 10");
    EXPECT_FLOAT_EQ(Magnet().area, 75.0f) << "the unit area changes nothing";
    // The setting keeps its fraction, but the box uses the whole part: 10.7 gives a half side of
    // 10 pixels.
    xConsole::ExecString("zqMagnetCursorArea 10.7");
    EXPECT_FLOAT_EQ(Magnet().area, 10.7f);
    const Vec2 at = Screen(MIDDLE);
    const xGeometry::eBox3 box = BoxAround(at);
    EXPECT_NEAR(box.min.x, at.x - 10.0f, 0.01f);
    EXPECT_NEAR(box.max.x, at.x + 10.0f, 0.01f);
    EXPECT_NEAR(box.min.y, at.y - 10.0f, 0.01f);
    EXPECT_NEAR(box.max.y, at.y + 10.0f, 0.01f);
    EXPECT_EQ(box.min.z, 0.0f);
    EXPECT_EQ(box.max.z, 1.0f);
    SpawnOf("hero", "blue", MIDDLE + Vec3(3.0f, 0.0f, 0.0f));
    EXPECT_TRUE(PickAt(MIDDLE).Empty()) << "the hero lies outside the narrowed box";
}

// The same hero at the same point is picked when the current player has a kingdom in the mission.
TEST_F(EntityPickTest, WithoutCurrentKingdomNothingIsPicked) {
    SpawnOf("hero", "blue", MIDDLE);
    NoCurrentKingdom();
    EXPECT_TRUE(PickAt(MIDDLE).Empty());
}

}  // namespace
